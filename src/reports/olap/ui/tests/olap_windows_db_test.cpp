// SPDX-License-Identifier: GPL-3.0-or-later
// The OLAP windows over a firm's book: the subject by the firm's kind, the
// single-firm question, the checks before OK, the empty-data question, the
// file written and the missing program for it.
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/parameter_list.h"
#include "reports_olap_ui/olap_windows.h"
#include "rights_windows_fixture.h"
#include "core/ui/url_opener.h"
#include "support/captions.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QTest>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace qx::test {
namespace {

using qx::reports_olap_ui::TFEwidencjaOLAP;
using qx::reports_olap_ui::TFOpcjeOLAP;

class OlapWindows : public RightsWindowsDbTest {
protected:
    void SetUp() override
    {
        RightsWindowsDbTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, PLATNIK_VAT, RV_MIESIAC_AKTUALNY) values"
                            " (501, 'Alfa', 1, 1, '2024-03-01'), (502, 'Beta', 1, 0, '2024-03-01')"));
        exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) values"
                            " (1, 501, 2020, 1), (2, 502, 2020, 3)"));
        exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1,"
                            " KONTRAHENT_NAZWA) values (11, 501, '2024-02-10', 7, 1234500, 'Jan')"));
        enterFirm(501);
        AktualnaFirma.Nazwa = QStringLiteral("Alfa");
        AktualnaFirma.PlatnikVAT = true;
        poprzedniZapis_ = TFEwidencjaOLAP::UstawOknoZapisu([this](QWidget*, const QString& proponowana) {
            proponowana_ = proponowana;
            return plik_;
        });
        poprzedniOtwieracz_ = UstawOtwieraczAdresow([this](const QUrl& u) {
            otwarte_ << u.toLocalFile();
            return programJest_;
        });
    }
    void TearDown() override
    {
        TFEwidencjaOLAP::UstawOknoZapisu(poprzedniZapis_);
        UstawOtwieraczAdresow(poprzedniOtwieracz_);
        RightsWindowsDbTest::TearDown();
    }

    std::unique_ptr<TFEwidencjaOLAP> parametry(int idFirmy, int przedmiot, const QString& nazwa)
    {
        TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), idFirmy);
        TListaParametrow::Dodaj(QStringLiteral("JakaEwidencja"), przedmiot);
        TListaParametrow::Dodaj(QStringLiteral("NazwaFirmy"), nazwa);
        return std::make_unique<TFEwidencjaOLAP>();
    }

    TFEwidencjaOLAP::OknoZapisu poprzedniZapis_;
    OtwieraczAdresow poprzedniOtwieracz_;
    QString plik_, proponowana_;
    QStringList otwarte_;
    bool programJest_ = true;
};

TEST_P(OlapWindows, TheFirmsKindChoosesTheSubjectAndNoKindMeansTheLumpSum)
{
    {
        TFOpcjeOLAP okno;
        EXPECT_TRUE(okno.rbTylkoAktualnaFirma->isChecked());
        EXPECT_TRUE(okno.rbKPIR->isChecked());
        EXPECT_FALSE(okno.rbRyczalt->isEnabled());
        EXPECT_TRUE(okno.rbVAT->isEnabled());
        okno.rbVAT->setChecked(true);
        EXPECT_EQ(okno.rbWszystkieFirmy->text(), QStringLiteral("Wiele firm (bez uwzględniania kategorii)"));
        okno.rbWszystkieFirmy->click();
        // Beta keeps the lump sum: the several-firms states come back.
        EXPECT_TRUE(okno.rbRyczalt->isEnabled());
        EXPECT_FALSE(okno.rbEPIR->isEnabled());
    }
    exec(QStringLiteral("delete from RV_HISTORIA_DZIALALNOSCI where IDFIRMY = 501"));
    TFOpcjeOLAP okno;
    EXPECT_FALSE(okno.rbKPIR->isChecked() || okno.rbEPIR->isChecked() || okno.rbRyczalt->isChecked()
                 || okno.rbVAT->isChecked());
    int przedmiot = -1;
    gdyOtwarte<TFEwidencjaOLAP>([&](TFEwidencjaOLAP* f) {
        przedmiot = f->JakaEwidencja;
        EXPECT_EQ(f->LNaglowek->text(), QStringLiteral("Przedmiot analizy: Ryczałt. Kontekst analizy: Alfa"));
        f->reject();
    });
    okno.Zatwierdz();
    EXPECT_EQ(przedmiot, 3);
}

TEST_P(OlapWindows, TheOnlyFirmOfItsKindMayBeAnalysedWithItsCategories)
{
    TFOpcjeOLAP okno;
    okno.rbWszystkieFirmy->click();
    okno.rbRyczalt->setChecked(true);
    RecordingPresenter komunikaty({IDYES});
    int idFirmy = -1;
    QString naglowek;
    bool kategorie = false;
    gdyOtwarte<TFEwidencjaOLAP>([&](TFEwidencjaOLAP* f) {
        idFirmy = f->IDFirmy;
        naglowek = f->LNaglowek->text();
        kategorie = !f->clbKategorie->isHidden() && f->clbFirmy->isHidden();
        f->reject();
    });
    okno.Zatwierdz();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Pytanie"));
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Firma Beta jest obecnie jedyną")));
    EXPECT_EQ(idFirmy, 502);
    EXPECT_EQ(naglowek, QStringLiteral("Przedmiot analizy: Ryczałt. Kontekst analizy: firma Beta"));
    EXPECT_TRUE(kategorie);
    EXPECT_TRUE(okno.rbTylkoAktualnaFirma->isChecked());
}

TEST_P(OlapWindows, OkChecksTheChoiceFirst)
{
    auto f = parametry(0, 1, QStringLiteral("wiele firm"));
    ASSERT_EQ(f->clbFirmy->count(), 1);
    EXPECT_FALSE(f->clbPolaAnalizy->isEnabled());
    RecordingPresenter komunikaty;
    const struct {
        QListWidget* lista;
        const char* tekst;
    } przypadki[] = {
        {f->clbListaPol, "Nie wybrano żadnego pola do analizy"},
        {f->clbFirmy, "Nie wybrano żadnej firmy do analizy"},
        {f->clbPolaAnalizy, "Nie wybrano żadnego pola do podsumowania"},
    };
    for (const auto& p : przypadki) {
        for (int i = 0; i < p.lista->count(); ++i)
            p.lista->item(i)->setCheckState(Qt::Unchecked);
        komunikaty.clear();
        f->Zatwierdz();
        ASSERT_EQ(komunikaty.messages().size(), 1) << p.tekst;
        EXPECT_EQ(komunikaty.messages()[0].text, QString::fromUtf8(p.tekst));
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Błąd"));
        EXPECT_EQ(f->result(), 0);
        for (int i = 0; i < p.lista->count(); ++i)
            p.lista->item(i)->setCheckState(Qt::Checked);
    }
}

TEST_P(OlapWindows, TheFileIsWrittenAndAMissingProgramUnchecksTheStart)
{
    QTemporaryDir katalog;
    plik_ = katalog.filePath(QStringLiteral("k.oqy"));
    programJest_ = false;
    auto f = parametry(501, 1, QStringLiteral("Alfa"));
    // Checking a level checks its group; unchecking the group all levels.
    const int lokalizacja = f->clbListaPol->count() - 1;
    f->clbListaPol->item(lokalizacja)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f->clbLokalizacja->item(2)->checkState(), Qt::Unchecked);
    f->clbLokalizacja->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f->clbListaPol->item(lokalizacja)->checkState(), Qt::Checked);
    f->cbUruchamiajAnalize->setChecked(true);
    RecordingPresenter komunikaty;
    f->Zatwierdz();
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Brak jest aplikacji skojarzonej")));
    EXPECT_FALSE(f->cbUruchamiajAnalize->isChecked());
    EXPECT_EQ(proponowana_, QStringLiteral("Ksiega_Alfa"));
    EXPECT_EQ(otwarte_, QStringList{plik_});
    QFile zapisany(plik_);
    ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly));
    const QByteArray tresc = zapisany.readAll();
    EXPECT_TRUE(tresc.startsWith("QueryType=OLEDB\r\nVersion=1\r\nCommandType=Cube\r\n"));
    EXPECT_TRUE(tresc.contains(" and Z.ID_FIRMY in ( 501 )"));
    EXPECT_TRUE(tresc.contains("DIMENSION [Lokalizacja], LEVEL [Wszystkie] TYPE ALL, LEVEL [WOJEW\xD3""DZTWO]"));
    EXPECT_FALSE(tresc.contains("PA\xD1STWO"));
    EXPECT_EQ(f->result(), mrOk);
}

TEST_P(OlapWindows, EmptyDataAsksAndNoWritesNothing)
{
    QTemporaryDir katalog;
    plik_ = katalog.filePath(QStringLiteral("k.oqy"));
    exec(QStringLiteral("delete from RV_ZAPIS"));
    for (const auto& [odpowiedz, zapisany] : {std::pair{IDNO, false}, std::pair{IDYES, true}}) {
        auto f = parametry(501, 1, QStringLiteral("Alfa"));
        f->cbUruchamiajAnalize->setChecked(true);
        RecordingPresenter komunikaty({odpowiedz});
        f->Zatwierdz();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_TRUE(komunikaty.messages()[0].text.endsWith(QStringLiteral("Zapisać mimo to ? (MS Excel nie zostanie "
                                                                          "uruchomiony) ")));
        EXPECT_EQ(QFile::exists(plik_), zapisany);
        EXPECT_TRUE(otwarte_.isEmpty());
    }
}

// Both windows show every caption whole; with QX_SCREENSHOT_DIR set the
// pictures are kept there.
TEST_P(OlapWindows, EveryCaptionShowsWhole)
{
    const auto obraz = [](QWidget* w, const char* nazwa) {
        w->show();
        QTest::qWait(100);
        EXPECT_EQ(UcieteNapisy(w), QStringList()) << nazwa;
        EXPECT_TRUE(SavedIfAsked(*w, QString::fromLatin1(nazwa)));
        w->hide();
    };
    TFOpcjeOLAP opcje;
    obraz(&opcje, "olap_options.png");
    auto f = parametry(501, 1, QStringLiteral("Alfa"));
    obraz(f.get(), "olap_parameters.png");
}

INSTANTIATE_TEST_SUITE_P(Db, OlapWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test
