// SPDX-License-Identifier: GPL-3.0-or-later
// The firm card and the yearly cards as windows, on both engines: a new
// firm cancelled or saved, a failed save, the load of a stored firm, the
// yearly cards' save. With QX_SCREENSHOT_DIR set the card's pages are
// written there as pictures.
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/history/form_image.h"
#include "core/settings/program_options.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "firms_ui/firm_card.h"
#include "framework/browser/document_history.h"
#include "firms_ui/firm_yearly_cards.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/form_services.h"
#include "framework/forms/linked_documents_context.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "shell/ribbon/ribbon_menu.h"
#include "support/screenshots.h"
#include "support/window_data_module.h"
#include "support/qt_printers.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using qx::firms_ui::TFFirma;
namespace S = qx::firms::Strona;

class FirmCardWindow : public qx::test::WindowDataModuleTest {
protected:
    // The card in the mode, inside a transaction as the record operations
    // open it: committed when it saved, else rolled back.
    template <class Karta>
    QString run(int tryb, const QString& tabela, const QString& klucz, qint64 id, const std::function<void(Karta&)>& naKarcie)
    {
        Karta form;
        form.ZwolnijPoUzyciu = false;
        auto& c = dm->EditConnection.Physical();
        c.begin();
        qx::TDataSet* rekord = nullptr;
        if (tryb == qx::TrybEdycji) {
            dm->ActiveRecord.Attach(c.lockRow(tabela, klucz, id, 5));
            rekord = &dm->ActiveRecord;
        }
        QTimer::singleShot(0, [&] { naKarcie(form); });
        int kontekst = -1, nawigacja = 0;
        const QString wynik = form.Execute(tryb, rekord, &dm->EditCommand, false, kontekst, nawigacja);
        wynik.isEmpty() ? c.rollback() : c.commit();
        dm->ActiveRecord.Close();
        return wynik;
    }
    QString karta(int tryb, qint64 id, const std::function<void(TFFirma&)>& naKarcie)
    {
        return run<TFFirma>(tryb, QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), id, naKarcie);
    }
    qlonglong liczba(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, qx::db::Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
    // A stored firm that passes the card's checks.
    void firma(int id, const QString& nazwa)
    {
        edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, RV_MIESIAC_AKTUALNY, RV_TRYB_NUMERACJI, "
                                   "PELTO) values (?, ?, ?, ?, 2, 1)"),
                    QVariantList{id, nazwa, nazwa + QStringLiteral(" pełna"), QDate(2024, 3, 1)});
        edit().exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (?, 2020, 1)"),
                    QVariantList{id});
        edit().exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, MIEJSCOWOSC) values (?, 'S', ?, 'Kielce')"),
                    QVariantList{id, QDate(2020, 1, 1)});
    }
    // The rows of a new firm's tables the card writes to.
    qlonglong wierszeFirmy(int id)
    {
        qlonglong n = 0;
        for (const char* t : {"FIRMA where ID_FIRMY = ?", "ADRESY_FIRMY where ID_FIRMY = ?", "RV_HISTORIA_DZIALALNOSCI where IDFIRMY = ?",
                              "RV_ODPOWIEDZIALNOSC where IDFIRMY = ?",
                              "RV_USTAWIENIA_SYSTEMOWE where UdzialowiecProgramFirma = 1 and IDFirmyUdzialowca = ?"})
            n += liczba(QStringLiteral("select count(*) from ") + QLatin1String(t), {id});
        return n;
    }
    void zdjecie(QWidget& w, const char* nazwa)
    {
        qx::test::SaveScreenshot(w, QStringLiteral("firmcard-") + QLatin1String(nazwa) + QStringLiteral(".png"));
    }
};

TEST_P(FirmCardWindow, ANewFirmCancelledAtOnceLeavesNoRow)
{
    const qlonglong przed = liczba(QStringLiteral("select count(*) from FIRMA"));
    int id = 0;
    qx::RecordingPresenter r({qx::IDNO});
    EXPECT_EQ(karta(qx::TrybDodawania, 0, [&](TFFirma& f) {
                  id = f.PobierzIdObiektu();
                  EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodawanie nowej firmy"));
                  f.BAnuluj->click();
              }),
              QString());
    EXPECT_GT(id, 0);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from FIRMA")), przed);
    EXPECT_EQ(wierszeFirmy(id), 0);
}

// The art. 24d information shows its emphasis as bold, not as markup text.
TEST_P(FirmCardWindow, TheArt24dInformationShowsItsEmphasisInBold)
{
    qx::RecordingPresenter r({qx::IDNO});
    QString tekst;
    karta(qx::TrybDodawania, 0, [&](TFFirma& f) {
        tekst = f.xlInfoRozliczenia->text();
        f.BAnuluj->click();
    });
    EXPECT_FALSE(tekst.contains(QStringLiteral("&lt;"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Bold>"))) << tekst.toStdString();
    QTextDocument d;
    d.setHtml(tekst);
    bool pogrubione = false;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(QStringLiteral("wyksięgowywania zaległych należności")))
                pogrubione = it.fragment().charFormat().fontWeight() >= QFont::DemiBold;
    EXPECT_TRUE(pogrubione) << tekst.toStdString();
}

TEST_P(FirmCardWindow, ANewFirmFilledInThenCancelledLeavesNothingAndSavedIsThisPrograms)
{
    edit().exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) values (2001, 'jk', 'Kowal', 'Jan')"));
    for (bool zapisz : {false, true}) {
        int id = 0;
        qx::RecordingPresenter r({qx::IDNO});
        const QString wynik = karta(qx::TrybDodawania, 0, [&](TFFirma& f) {
            id = f.PobierzIdObiektu();
            EXPECT_TRUE(f.CAktywna->isChecked());
            EXPECT_TRUE(f.COsobaFizyczna->isChecked());
            EXPECT_TRUE(f.BRoczna->isChecked());
            EXPECT_TRUE(f.BRNA->isChecked());
            EXPECT_TRUE(f.cbAkceptacjaHistorii->isChecked());
            EXPECT_TRUE(f.pnAkceptacjaHistorii->isHidden());
            f.ENazwaKrotka->setText(zapisz ? QStringLiteral("Nowa") : QStringLiteral("Porzucona"));
            emit f.ENazwaKrotka->editingFinished();
            EXPECT_EQ(f.ENazwaPelna->toPlainText(), f.ENazwaKrotka->text());
            EXPECT_EQ(f.LName->text(), f.ENazwaKrotka->text());
            // What the card's lists and pages write, on the card's command.
            auto& c = f.Polecenie->Connection->Physical();
            c.exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD) values (?, 'K', ?)"),
                   qx::db::Params(QVariantList{id, QDate(2024, 1, 1)}));
            c.exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU) values (?, 2000, 2)"),
                   qx::db::Params(QVariantList{id}));
            f.frAdresy->DBGrid->Init();
            f.OdswiezRodzaj();
            EXPECT_EQ(f.CRodzajDzialalnosci->currentIndex(), 1);
            f.UstawOdpowiedzialnego(1, 2001);
            f.CPlatnikVAT->setChecked(false);
            (zapisz ? f.BOK : f.BAnuluj)->click();
        });
        EXPECT_EQ(wynik.isEmpty(), !zapisz);
        if (!zapisz) {
            EXPECT_EQ(wierszeFirmy(id), 0);
            continue;
        }
        EXPECT_EQ(liczba(QStringLiteral("select PELTO from FIRMA where ID_FIRMY = ?"), {id}), 1);
        EXPECT_EQ(liczba(QStringLiteral("select RV_ID_RODZAJU from FIRMA where ID_FIRMY = ?"), {id}), 2);
        EXPECT_EQ(liczba(QStringLiteral("select RV_TRYB_NUMERACJI from FIRMA where ID_FIRMY = ?"), {id}), 2);
        EXPECT_EQ(liczba(QStringLiteral("select IDPRACOWNIKA from RV_ODPOWIEDZIALNOSC where IDFIRMY = ? and ZAKRES = 1"), {id}), 2001);
        EXPECT_EQ(edit().exec(QStringLiteral("select NAZWA_PELNA from FIRMA where ID_FIRMY = ?"), qx::db::Params(QVariantList{id}))
                      .value(0).toString(),
                  QStringLiteral("Nowa"));
        EXPECT_TRUE(r.messages().isEmpty()) << r.messages().value(0).text.toStdString();
    }
}

// The short name copied into an empty full name leaves the cursor behind the
// copy, so typing there completes it; a full name already given stays.
TEST_P(FirmCardWindow, TypingAfterTheCopiedShortNameCompletesTheFullName)
{
    const struct {
        const char* pelna;
        const char* wynik;
    } przypadki[] = {{"", "Nowa sp. z o.o."}, {"Inna", "Inna sp. z o.o."}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pelna);
        qx::RecordingPresenter r({qx::IDNO});
        QString pelna;
        karta(qx::TrybDodawania, 0, [&](TFFirma& f) {
            f.ENazwaPelna->setPlainText(QString::fromUtf8(p.pelna));
            f.ENazwaPelna->moveCursor(QTextCursor::End);
            f.ENazwaKrotka->setText(QStringLiteral("Nowa"));
            emit f.ENazwaKrotka->editingFinished();
            QTest::keyClicks(f.ENazwaPelna, QStringLiteral(" sp. z o.o."));
            pelna = f.ENazwaPelna->toPlainText();
            f.BAnuluj->click();
        });
        EXPECT_EQ(pelna, QString::fromUtf8(p.wynik));
    }
}

// A card whose shows are scripted: the first runs the script and saves,
// every later one (after a failed save) is cancelled.
class KartaSkryptowana : public TFFirma {
public:
    std::function<void(KartaSkryptowana&)> Skrypt;
    int Pokazow = 0;

protected:
    int PokazModalnie() override
    {
        if (++Pokazow > 1)
            return qx::mrCancel;
        Skrypt(*this);
        Zatwierdz();
        return result();
    }
};

TEST_P(FirmCardWindow, AFailedSaveLeavesTheResponsiblePersonsAsBefore)
{
    firma(5, QStringLiteral("Alfa"));
    firma(6, QStringLiteral("Beta"));
    edit().exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA, NAZWISKO, IMIE) values (2001, 'jk', 'Kowal', 'Jan'), "
                               "(2002, 'an', 'Nowak', 'Anna')"));
    edit().exec(QStringLiteral("insert into RV_ODPOWIEDZIALNOSC (IDFIRMY, IDPRACOWNIKA, ZAKRES) values (5, 2001, 1)"));
    qx::RecordingPresenter r({qx::IDOK});
    KartaSkryptowana f;
    f.ZwolnijPoUzyciu = false;
    f.Skrypt = [](KartaSkryptowana& k) {
        EXPECT_EQ(k.eOdpow[0]->text(), QStringLiteral("Kowal Jan [jk]"));
        k.UstawOdpowiedzialnego(1, 2002);
        k.UstawOdpowiedzialnego(2, 2002);
        // Another firm's short name: the update fails on the unique name.
        k.ENazwaKrotka->setText(QStringLiteral("Beta"));
    };
    auto& c = dm->EditConnection.Physical();
    c.begin();
    dm->ActiveRecord.Attach(c.lockRow(QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), 5, 5));
    int kontekst = -1, nawigacja = 0;
    const QString wynik = f.Execute(qx::TrybEdycji, &dm->ActiveRecord, &dm->EditCommand, false, kontekst, nawigacja);
    wynik.isEmpty() ? c.rollback() : c.commit();
    dm->ActiveRecord.Close();
    EXPECT_TRUE(wynik.isEmpty());
    EXPECT_EQ(f.Pokazow, 2);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(liczba(QStringLiteral("select count(*) from RV_ODPOWIEDZIALNOSC where IDFIRMY = 5")), 1);
    EXPECT_EQ(liczba(QStringLiteral("select IDPRACOWNIKA from RV_ODPOWIEDZIALNOSC where IDFIRMY = 5")), 2001);
    EXPECT_EQ(edit().exec(QStringLiteral("select NAZWA from FIRMA where ID_FIRMY = 5")).value(0).toString(), QStringLiteral("Alfa"));
}

TEST_P(FirmCardWindow, AStoredFirmOpensAsStoredAndSavesItsSettings)
{
    firma(5, QStringLiteral("Alfa"));
    edit().exec(QStringLiteral("update FIRMA set RV_TRYB_NUMERACJI = 0, RV_KSIEGA_2007 = NULL, RV_DATA_ZAK_DZIAL = NULL, "
                               "RV_HISTORIA = 0 where ID_FIRMY = 5"));
    qx::TListaParametrow::Dodaj(QStringLiteral("KeyToPressOnFirma"), QStringLiteral("s"));
    qx::RecordingPresenter r;
    const QString wynik = karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        EXPECT_EQ(f.BiezacaStrona(), S::UstawieniaEwidencji);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Edycja danych firmy Alfa"));
        EXPECT_EQ(f.TrybNumeracji(), -1);
        EXPECT_EQ(f.CKsiega2007->checkState(), Qt::PartiallyChecked);
        EXPECT_FALSE(f.cbDzialZakonczona->isChecked());
        EXPECT_FALSE(f.pnAkceptacjaHistorii->isHidden());
        EXPECT_EQ(f.ERokAktualny->value(), 2024);
        EXPECT_EQ(f.EMiesiacAktualny->currentIndex(), 2);
        EXPECT_FALSE(f.WezelWidoczny(S::StawkiVAT));
        EXPECT_FALSE(f.WezelWidoczny(S::Przeniesienie));
        // Numbering not chosen: refused on its page.
        f.BOK->click();
        ASSERT_EQ(r.messages().size(), 1);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Proszę wybrać Rodzaj Numeracji zapisów !"));
        EXPECT_EQ(f.BiezacaStrona(), S::UstawieniaEwidencji);
        f.BMiesieczna->setChecked(true);
        f.CPlatnikVAT->click();
        EXPECT_TRUE(f.WezelWidoczny(S::StawkiVAT));
        EXPECT_TRUE(f.WezelWidoczny(S::RozliczanieVAT));
        f.CPlatnikVAT->click();
        EXPECT_FALSE(f.WezelWidoczny(S::StawkiVAT));
        f.cbDzialZakonczona->click();
        EXPECT_EQ(f.EDataZakonczenia->date(), QDate::currentDate());
        f.cbDzialZakonczona->click();
        f.cbNieMonitoruj->click();
        EXPECT_TRUE(f.cbAktualizujNaBiezaco24D->isHidden());
        f.clKonfiguracjaEDeklaracji->item(2)->setCheckState(Qt::Checked);
        f.BOK->click();
    });
    EXPECT_FALSE(wynik.isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("select RV_TRYB_NUMERACJI from FIRMA where ID_FIRMY = 5")), 1);
    EXPECT_TRUE(edit().exec(QStringLiteral("select RV_DATA_ZAK_DZIAL from FIRMA where ID_FIRMY = 5")).value(0).isNull());
    EXPECT_TRUE(edit().exec(QStringLiteral("select RV_KSIEGA_2007 from FIRMA where ID_FIRMY = 5")).value(0).isNull());
    EXPECT_EQ(liczba(QStringLiteral("select RV_AUTO24D from FIRMA where ID_FIRMY = 5")), 0);
    EXPECT_EQ(edit().exec(QStringLiteral("select Wartosc from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'Miesiac24dPDOF' "
                                         "and IDFirmyUdzialowca = 5"))
                  .value(0).toString(),
              QStringLiteral("21000101"));
    EXPECT_EQ(edit().exec(QStringLiteral("select Wartosc from RV_USTAWIENIA_SYSTEMOWE where NazwaOpcji = 'UzywajEDeklaracji' "
                                         "and IDFirmyUdzialowca = 5"))
                  .value(0).toString(),
              QStringLiteral("3"));
    // Editing a firm that is not the current one leaves the current firm's
    // record alone.
    EXPECT_EQ(qx::AktualnaFirma.Id, 0);
    EXPECT_TRUE(qx::AktualnaFirma.KatalogDokumentow.isEmpty());
}

TEST_P(FirmCardWindow, CarryOverPageFollowsTheDates)
{
    firma(5, QStringLiteral("Alfa"));
    qx::RecordingPresenter r({qx::IDNO});
    karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        f.EDataRozpoczecia->setDate(QDate(2010, 3, 10));
        EXPECT_EQ(f.EDataWPeltoze->date(), QDate(2010, 3, 10));
        EXPECT_FALSE(f.WezelWidoczny(S::Przeniesienie));
        f.EDataWPeltoze->setDate(QDate(2010, 7, 1));
        f.UstawMiesiacePrzeniesienia();
        EXPECT_TRUE(f.WezelWidoczny(S::Przeniesienie));
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(f.frMiesiace[size_t(i)]->isEnabled(), i >= 2 && i <= 5) << i;
        EXPECT_EQ(f.Label24->text(), QStringLiteral("Pola danych z przeniesienia będą dostępne po wyborze sposobu opodatkowania "
                                                    "w roku 2010 na zakładce  \"Rodzaj działalności\"."));
        f.BAnuluj->click();
    });
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Czy chcesz zapisać zmiany ?"));
}

TEST_P(FirmCardWindow, YearlyCardsStoreWhatTheirControlsSay)
{
    firma(5, QStringLiteral("Alfa"));
    qx::TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), 5);
    qx::TListaParametrow::Dodaj(QStringLiteral("RokAktualny"), 2024);
    qx::RecordingPresenter r;
    const QString id = run<qx::firms_ui::TFParametryDzialalnosci>(
        qx::TrybDodawania, {}, {}, 0, [&](qx::firms_ui::TFParametryDzialalnosci& f) {
            EXPECT_EQ(f.ERok->value(), 2024);
            EXPECT_EQ(f.ERok->maximum(), 2100);
            f.ERok->setValue(2100);
            f.CRodzajDzialalnosci->setCurrentIndex(2);
            EXPECT_FALSE(f.cbNajemRyczalt->isHidden());
            f.cbNajemRyczalt->setChecked(true);
            f.CRodzajDzialalnosci->setCurrentIndex(1);
            f.BOK->click();
        });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("select Rok from RV_HISTORIA_DZIALALNOSCI where ID = ?"), {id.toLongLong()}), 2100);
    EXPECT_EQ(liczba(QStringLiteral("select RV_RYCZALT_JAKO_NAJEM from RV_HISTORIA_DZIALALNOSCI where ID = ?"), {id.toLongLong()}), 0);
    // Moving it onto the year of the other row is refused as adding is.
    const QString drugi = run<qx::firms_ui::TFParametryDzialalnosci>(
        qx::TrybEdycji, QStringLiteral("RV_HISTORIA_DZIALALNOSCI"), QStringLiteral("ID"), id.toLongLong(),
        [&](qx::firms_ui::TFParametryDzialalnosci& f) {
            EXPECT_EQ(f.CRodzajDzialalnosci->currentIndex(), 1);
            f.ERok->setValue(2020);
            f.BOK->click();
            ASSERT_FALSE(r.messages().isEmpty());
            EXPECT_EQ(r.messages().back().text, QStringLiteral("Rodzaj działalności w tym roku został już określony"));
            r.answer(qx::IDNO);
            f.BAnuluj->click();
        });
    EXPECT_TRUE(drugi.isEmpty());

    qx::TListaParametrow::Dodaj(QStringLiteral("IDUdzialowca"), 7);
    qx::TListaParametrow::Dodaj(QStringLiteral("RokAktualny"), 2013);
    const QString podatek = run<qx::firms_ui::TFParametryOpodatkowania>(
        qx::TrybDodawania, {}, {}, 0, [&](qx::firms_ui::TFParametryOpodatkowania& f) {
            EXPECT_EQ(f.ERok->value(), 2013);
            EXPECT_TRUE(f.cbZaliczkiStale->isHidden());
            f.ERok->setValue(2014);
            EXPECT_FALSE(f.cbZaliczkiStale->isHidden());
            f.cbZaliczkiStale->setChecked(true);
            f.EZaliczkiStale->setText(QStringLiteral("1200"));
            f.cbRozliczajZeWspolmalzonkiem->setChecked(true);
            f.rbZasady[2]->setChecked(true);
            EXPECT_FALSE(f.cbRozliczajZeWspolmalzonkiem->isChecked());
            EXPECT_FALSE(f.cbRozliczajZeWspolmalzonkiem->isEnabled());
            f.BOK->click();
        });
    ASSERT_FALSE(podatek.isEmpty());
    auto w = edit().exec(QStringLiteral("select liniowy_PD, rozliczenieWspolne, KWOTA_PD_UPR from RV_HISTORIA_UDZIALOWCA where ID = ?"),
                         qx::db::Params(QVariantList{podatek.toLongLong()}));
    ASSERT_FALSE(w.eof());
    EXPECT_EQ(w.value(0).toInt(), 1);
    EXPECT_EQ(w.value(1).toInt(), 0);
    EXPECT_EQ(w.value(2).toLongLong(), 1200LL * 10000);
}

// Pictures of the card's pages for the closing note.
TEST_P(FirmCardWindow, TheHistoryPageShowsTheFirmsOwnRowsWhenFirstShown)
{
    firma(5, QStringLiteral("Alfa"));
    const auto wpis = [&](int id, int obiekt, const QVariant& prywatna) {
        edit().exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, "
                                   "IDPrivFirmy, DataModyfikacji) values (?, 3, 0, ?, 1, ?, ?)"),
                    QVariantList{id, obiekt, prywatna, QDateTime(QDate(2026, 3, id), QTime(10, 0, 0))});
    };
    wpis(1, 5, QVariant(QMetaType(QMetaType::Int)));   // as the writer leaves it
    wpis(2, 5, 0);
    wpis(3, 5, 12);   // another private firm's
    wpis(4, 6, 0);    // another firm
    int przed = -1, wierszy = -1;
    bool notka = true;
    karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        przed = f.FrHistoriaDokumentu1->Wczytana() ? 1 : 0;
        f.PokazStrone(S::Historia);
        wierszy = f.FrHistoriaDokumentu1->Wiersze();
        notka = !f.FrHistoriaDokumentu1->stKomunikatOBraku->isHidden();
        f.BAnuluj->click();
    });
    EXPECT_EQ(przed, 0);
    EXPECT_EQ(wierszy, 2);
    EXPECT_FALSE(notka);
}

// The beginners' button tells what a new firm needs; "Zapisz" hides the
// ribbon's message bar before its checks, even when they refuse.
TEST_P(FirmCardWindow, TheBeginnersButtonInformsAndSavingHidesTheRibbonsMessageBar)
{
    firma(5, QStringLiteral("Alfa"));
    edit().exec(QStringLiteral("update FIRMA set RV_TRYB_NUMERACJI = 0 where ID_FIRMY = 5"));
    QMainWindow glowne;
    qx::shell::RibbonMenu* wstazka = qx::shell::ZbudujRibbon(glowne, false);
    ASSERT_TRUE(wstazka);
    wstazka->PokazPasekKomunikatu(QStringLiteral("Uwaga"), QStringLiteral("Komunikat"), 0, 0, QStringLiteral("OK"),
                                  QString());
    ASSERT_TRUE(wstazka->PasekKomunikatuWidoczny());
    qx::RecordingPresenter r;
    bool widocznyPoZapisie = true;
    karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        EXPECT_EQ(f.BInfo->accessibleName(), QStringLiteral("Informacje o zakładaniu firmy dla początkujących"));
        f.BInfo->click();
        f.BOK->click();   // refused: no numbering chosen
        widocznyPoZapisie = wstazka->PasekKomunikatuWidoczny();
        f.BAnuluj->click();
    });
    qx::shell::UsunRibbon();
    ASSERT_GE(r.messages().size(), 2);
    EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Informacja dla początkujących"));
    EXPECT_EQ(r.messages()[0].text, qx::firms::TekstInformacjiDlaPoczatkujacych());
    EXPECT_TRUE(r.messages()[0].text.startsWith(
        QStringLiteral("Podczas zakładania firmy należy pamiętać o prawidłowym wypełnieniu")));
    EXPECT_EQ(r.messages()[0].flags & qx::MB_ICONINFORMATION, qx::MB_ICONINFORMATION);
    EXPECT_EQ(r.messages()[1].text, QStringLiteral("Proszę wybrać Rodzaj Numeracji zapisów !"));
    EXPECT_FALSE(widocznyPoZapisie);
}

// With the history of firms on, a save leaves an entry that keeps the card
// as the user saved it.
TEST_P(FirmCardWindow, ASavedFirmKeepsTheCardInItsHistoryEntry)
{
    firma(5, QStringLiteral("Alfa"));
    const std::size_t monit = std::size_t(std::find(qx::TypyMonitorowane.begin(), qx::TypyMonitorowane.end(), 3)
                                          - qx::TypyMonitorowane.begin());
    ASSERT_LT(monit, qx::TypyMonitorowane.size());
    qx::OpcjeProgramu.Monit[monit] = 1;
    qx::RecordingPresenter r({qx::IDNO, qx::IDNO});
    const QString wynik = karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        f.ENazwaKrotka->setText(QStringLiteral("Alfa 2"));
        f.BOK->click();
    });
    qx::OpcjeProgramu = qx::TOpcjeProgramu{};
    EXPECT_FALSE(wynik.isEmpty());
    auto h = edit().exec(QStringLiteral("select IDTypu, IDOryginalu, NrDokumentu, Formatka from RV_HISTORIA"));
    ASSERT_FALSE(h.eof());
    EXPECT_EQ(h.value(0).toInt(), 3);
    EXPECT_EQ(h.value(1).toInt(), 5);
    EXPECT_EQ(h.value(2).toString().trimmed(), QStringLiteral("Alfa 2"));
    const auto obraz = qx::CzytajObrazFormatki(h.value(3).toByteArray());
    ASSERT_TRUE(obraz.has_value());
    EXPECT_EQ(obraz->Nazwa, QStringLiteral("TFFirma"));
    const qx::KontrolkaObrazu* nazwa = obraz->Kontrolka(QStringLiteral("ENazwaKrotka"));
    ASSERT_NE(nazwa, nullptr);
    EXPECT_EQ(nazwa->Wartosci.value(QStringLiteral("text")).toString(), QStringLiteral("Alfa 2"));
    h.next();
    EXPECT_TRUE(h.eof());
}

// Each page of the card shows the firm's own data; the pictures are taken
// when QX_SCREENSHOT_DIR names a folder.
TEST_P(FirmCardWindow, Screenshots)
{
    if (GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "the pages look alike on both engines";
    firma(5, QStringLiteral("Alfa"));
    edit().exec(QStringLiteral("update FIRMA set PLATNIK_VAT = 1, NIP = '5261040828', NAZWA_PELNA = 'Alfa Handel sp. z o.o.' "
                               "where ID_FIRMY = 5"));
    edit().exec(QStringLiteral("insert into ADRESY_FIRMY (ID_FIRMY, TYP_ADRESU, RV_DATA_OD, MIEJSCOWOSC, KOD_POCZTOWY, ULICA, NR_DOMU) "
                               "values (5, 'D', ?, 'Radom', '26-600', 'Żeromskiego', '12')"),
                qx::db::Params(QVariantList{QDate(2021, 4, 1)}));
    edit().exec(QStringLiteral("insert into RV_HISTORIA_DZIALALNOSCI (IDFIRMY, Rok, RV_ID_RODZAJU, RV_RYCZALT_JAKO_NAJEM) values (5, 2023, 3, 1)"));
    for (int stawka : {2, 5, 8, 10, 12})
        edit().exec(QStringLiteral("insert into RV_STAWKI_VAT_AKTYWNOSC (IDFirmy, IDStawki, Pierwotne, Korygujace) values (5, ?, 1, ?)"),
                    qx::db::Params(QVariantList{stawka, stawka != 12 ? 1 : 0}));
    // What a page shows: its boxes' texts and its lists' rows, columns joined by "|".
    const auto pokazane = [](QWidget* strona) {
        QStringList t;
        for (auto* e : strona->findChildren<QLineEdit*>())
            if (e->isVisible())
                t << e->text();
        for (auto* e : strona->findChildren<QPlainTextEdit*>())
            if (e->isVisible())
                t << e->toPlainText();
        for (auto* v : strona->findChildren<QAbstractItemView*>()) {
            if (!v->isVisible() || !v->model())
                continue;
            for (int w = 0; w < v->model()->rowCount(); ++w) {
                QStringList kolumny;
                for (int k = 0; k < v->model()->columnCount(); ++k)
                    kolumny << v->model()->index(w, k).data().toString();
                t << kolumny.join(u'|');
            }
        }
        return t.join(QStringLiteral(" ; "));
    };
    struct Strona {
        char16_t litera;
        const char* nazwa;
        QStringList widac;
    } const strony[] = {
        {S::DaneOgolne, "dane-ogolne", {QStringLiteral("Alfa"), QStringLiteral("5261040828"),
                                        QStringLiteral("Alfa Handel sp. z o.o.")}},
        {S::Adresowe, "dane-adresowe", {QStringLiteral("Radom|26-600|Żeromskiego|12||2021-04-01|D")}},
        {S::RodzajDzialalnosci, "rodzaj-dzialalnosci", {QStringLiteral("2023|Ryczałt")}},
        {S::StawkiVAT, "stawki-vat", {QStringLiteral("23 %"), QStringLiteral("8  %"), QStringLiteral("5  %")}},
    };
    qx::RecordingPresenter r;
    karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        f.resize(1000, 640);
        for (const Strona& s : strony) {
            SCOPED_TRACE(s.nazwa);
            f.PokazStrone(s.litera);
            QApplication::processEvents();
            EXPECT_EQ(f.BiezacaStrona(), s.litera);
            const QString tekst = pokazane(f.PageControl2->currentWidget());
            for (const QString& w : s.widac)
                EXPECT_TRUE(tekst.contains(w)) << w.toStdString() << " not in: " << tekst.toStdString();
            EXPECT_FALSE(f.grab().isNull());
            zdjecie(f, s.nazwa);
        }
        f.BAnuluj->click();
    });
    EXPECT_TRUE(r.messages().isEmpty());
}

// With Ctrl the card's linked-documents button lists the firm's own
// documents: the firm, as a firm, named for that one list only.
TEST_P(FirmCardWindow, TheLinkedDocumentsButtonWithCtrlNamesTheFirmForItsList)
{
    firma(5, QStringLiteral("Alfa"));
    // The logged-in user in the administrators' group, for the button's right.
    edit().exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA) values (?, 'admin')"),
                QVariantList{qx::AktualnyUzytkownik.Id});
    edit().exec(QStringLiteral("insert into RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) values (1, ?)"),
                QVariantList{qx::AktualnyUzytkownik.Id});
    qx::TWlascicielDokumentowPowiazanych widziany;
    QVariant rekord, rodzaj;
    int wywolania = 0;
    const auto poprzedni = qx::UslugiFormatek.ListaDokumentowPowiazanych.podmien([&](QWidget*) {
        ++wywolania;
        widziany = qx::WlascicielDokumentowPowiazanych;
        rekord = qx::TListaParametrow::Pobierz(QStringLiteral("IDDokumentu"), qx::LicznikFormatek + 1);
        rodzaj = qx::TListaParametrow::Pobierz(QStringLiteral("IDRodzajuDokumentu"), qx::LicznikFormatek + 1);
    });
    qx::RecordingPresenter r({qx::IDNO});
    karta(qx::TrybEdycji, 5, [&](TFFirma& f) {
        f.RodzajDokumentu = 3;
        EXPECT_FALSE(f.BDokumentyPowiazane->isHidden());
        QTest::keyPress(f.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        f.BDokumentyPowiazane->click();
        QTest::keyRelease(f.windowHandle(), Qt::Key_Control, Qt::NoModifier);
        f.BAnuluj->click();
    });
    qx::UslugiFormatek.ListaDokumentowPowiazanych.podmien(poprzedni);
    EXPECT_TRUE(r.messages().isEmpty());
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(widziany.Id, 5);
    EXPECT_TRUE(widziany.CzyFirma);
    EXPECT_EQ(rekord.toInt(), 5);
    EXPECT_EQ(rodzaj.toInt(), 3);
    EXPECT_EQ(qx::WlascicielDokumentowPowiazanych.Id, 0);
}

// A shared card (firm, bank, contractor, office, employee) another session
// holds open: the second editor is refused after a moment, never given the
// card to overwrite, and the first editor's save stands.
TEST_P(FirmCardWindow, ASharedCardOpenInAnotherSessionIsRefused)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite: one program at a time holds the database";
    firma(5, QStringLiteral("Alfa"));
    edit().exec(QStringLiteral("insert into RV_UZYTKOWNIK (ID, NAZWA) values (1000001, 'admin')"));
    edit().exec(QStringLiteral("insert into RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) values (1, 1000001)"));
    edit().exec(QStringLiteral("insert into BANKI (ID_BANKU, NAZWA) values (5, 'Bank')"));
    edit().exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA) values (5, 5, 'Kontrahent')"));
    edit().exec(QStringLiteral("insert into URZEDY (ID_URZEDU, NAZWA) values (5, 'Urząd')"));
    edit().exec(QStringLiteral("insert into PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY) values (5, 5)"));
    struct Karta {
        int typ;
        const char* tabela;
        const char* klucz;
    };
    for (const Karta& k : {Karta{3, "FIRMA", "ID_FIRMY"}, Karta{2, "BANKI", "ID_BANKU"},
                           Karta{4, "KONTRAHENT", "ID_KONTRAHENTA"}, Karta{5, "URZEDY", "ID_URZEDU"},
                           Karta{45, "PRACOWNIK", "ID_PRACOWNIKA"}}) {
        SCOPED_TRACE(k.typ);
        auto druga = testDatabase().openSession();
        auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
        c2.begin();
        ASSERT_FALSE(c2.lockRow(QLatin1String(k.tabela), QLatin1String(k.klucz), 5, 5).eof());
        bool otwarta = false;
        QTimer zamknij;
        QObject::connect(&zamknij, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                otwarta = true;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        zamknij.start(50);
        QElapsedTimer t;
        t.start();
        try {
            qx::EditRecord(*dm, k.typ, nullptr, &dm->EditCommand, true, QStringLiteral("5"), true);
        } catch (const qx::db::DbError& e) {
            EXPECT_EQ(e.kind(), qx::db::ErrorKind::LockTimeout);
        }
        zamknij.stop();
        EXPECT_FALSE(otwarta) << "the card opened on a row another session holds";
        EXPECT_LT(t.elapsed(), 5000);
        c2.rollback();
    }
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    c2.exec(QStringLiteral("update FIRMA set NAZWA = 'Beta' where ID_FIRMY = 5"));
    EXPECT_EQ(edit().exec(QStringLiteral("select NAZWA from FIRMA where ID_FIRMY = 5")).value(0).toString(),
              QStringLiteral("Beta"));
}

INSTANTIATE_TEST_SUITE_P(Db, FirmCardWindow, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
