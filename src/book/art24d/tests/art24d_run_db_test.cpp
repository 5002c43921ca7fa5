// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly run on both engines, through the program's own forms: nothing
// due, the missed month, the documents it opens (one, none, split between
// costs and revenue) and their postings, the earlier consequence entries it
// deletes with their documents, an error that takes the deletion back, the
// confirmations before deletions and the offer of the booking parameters.
#include "art24d_fixture.h"
#include "app/registration_windows.h"
#include "book/art24d/art24d_run.h"
#include "book_ui/entry_form/entry_window.h"
#include "core/common/formatter.h"
#include "core/data/program_procedures.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/modal_result.h"
#include "firms_ui/booking_parameters_window.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "shell/context/working_period.h"
#include "shell/notices/notice_services.h"
#include "support/when_modal.h"
#include "vehicles_ui/internal_document_form.h"
#include <algorithm>
#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace qx::test::art24d {
namespace {

using qx::book::Pozycja24d;

// What one internal-document form showed when it opened.
struct Otwarcie {
    int zrodlo = 0;
    QString opis;
    bool opisPozycji = false;
    bool zaksieguj = false;
    QDate data;
    QList<QPair<QString, Currency>> pozycje;
};

// The user at the forms the run opens: the internal-document form is read,
// numbered and saved (then the book entry of its posting is saved, every
// question of its checks answered "Tak") or cancelled, as told.
class Uzytkownik {
public:
    QList<Otwarcie> otwarcia;
    int odpowiedz = mrOk;
    QStringList pytania;   // asked while saving the posting
    Uzytkownik()
    {
        zegar_.setInterval(10);
        QObject::connect(&zegar_, &QTimer::timeout, [this] { krok(); });
        zegar_.start();
    }

private:
    void krok()
    {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible() || okno == wTrakcie_)
            return;
        if (auto* d = dynamic_cast<qx::vehicles_ui::TFDowodWewnetrzny*>(okno))
            dowod(d);
        else if (auto* z = dynamic_cast<qx::book_ui::TFZapisKPVat*>(okno))
            zapis(z);
    }
    void dowod(qx::vehicles_ui::TFDowodWewnetrzny* d)
    {
        Otwarcie o;
        o.zrodlo = d->CZrodlo->currentData().toInt();
        o.opis = d->EOpis1->text();
        o.opisPozycji = d->BOpisPozycji->isChecked();
        o.zaksieguj = d->CKsieguj->isChecked();
        o.data = d->EData->date();
        for (int w = 0; w < d->DBGrid->rowCount(); ++w)
            o.pozycje << qMakePair(d->DBGrid->item(w, 0)->text(),
                                   ParsujKwote(d->DBGrid->item(w, 1)->text()).value_or(Currency()));
        otwarcia << o;
        if (odpowiedz != mrOk) {
            d->QDialog::done(QDialog::Rejected);
            return;
        }
        d->ENumer->setText(QStringLiteral("DW/%1").arg(otwarcia.size()));
        zatwierdz(d, d->BOK);
    }
    void zapis(qx::book_ui::TFZapisKPVat* z)
    {
        RecordingPresenter p({IDYES, IDYES, IDYES, IDYES, IDYES});
        zatwierdz(z, z->BOK);
        for (const RecordedMessage& m : p.messages())
            pytania << m.text;
    }
    // A form left open fails the test and is closed.
    void zatwierdz(QDialog* okno, QAbstractButton* ok)
    {
        QWidget* poprzednie = wTrakcie_;
        wTrakcie_ = okno;
        ok->click();
        wTrakcie_ = poprzednie;
        if (okno->isVisible()) {
            ADD_FAILURE() << okno->windowTitle().toStdString() << " stayed open";
            okno->done(QDialog::Rejected);
        }
    }
    QTimer zegar_;
    QWidget* wTrakcie_ = nullptr;
};

class Art24dRunTest : public Art24dDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        Art24dDbTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        UserIni.SetFileName(folder_.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder_.filePath(QStringLiteral("pilto.ini"));
        UstawOkresRoboczy(QDate(2013, 3, 1));
        AktualnaFirma.IdRodzaju = 1;
        // The booking parameters' events of both write-off documents: other
        // costs and other revenue.
        exec(QStringLiteral("INSERT INTO RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, KOLUMNA, TYP_VAT, STAWKA_VAT, "
                            "KOREKTA, ODLICZENIE_VAT, NETTOBRUTTO, NIE_ROZLICZAJ, TERMIN) VALUES "
                            "(70, 1, 'Art. 24d koszty', 14, 0, '?', 0, 0, 0, 0, 0), "
                            "(71, 1, 'Art. 24d przychody', 8, 0, '?', 0, 0, 0, 0, 0)"));
        exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, ID_ZDARZENIA_WKOSZTY, ID_ZDARZENIA_WPRZYCHODY) "
                            "VALUES (1, 70, 71)"));
        uzytkownik_.emplace();
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_PIT5Blad"),
                                                  [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
                                                      throw qx::db::DbError(qx::db::ErrorKind::Other,
                                                                            QStringLiteral("awaria"));
                                                  });
    }
    void TearDown() override
    {
        // A write-off document names no counterparty; anything else asked is
        // what the test expects.
        if (uzytkownik_) {
            QStringList pytania = uzytkownik_->pytania;
            pytania.removeAll(QStringLiteral("Nie wybrano kontrahenta z kartoteki kontrahentów !"));
            EXPECT_EQ(pytania, oczekiwanePytania_);
        }
        uzytkownik_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qx::UslugiPowiadomien.WykonajOperacje24dWMiesiacu.podmien({});
        KontekstNowegoDW.Wyczysc();
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        AktualnyMiesiac = {};
        AktualnyRok = 0;
        AktualnyMiesiacNr = 0;
        Art24dDbTest::TearDown();
    }
    QList<Otwarcie>& otwarcia() { return uzytkownik_->otwarcia; }
    void odpowiadaj(int odpowiedz) { uzytkownik_->odpowiedz = odpowiedz; }
    std::optional<Uzytkownik> uzytkownik_;
    QStringList oczekiwanePytania_;
    QTemporaryDir folder_;
    void uruchom(const QDate& dzien) { qx::book::WykonajWyksiegowania24d(&dm->EditCommand, dzien); }
    int dokumentow() { return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")).toInt(); }
    // The documents the run saved as "source: description = amount".
    QStringList dokumenty()
    {
        QStringList d;
        auto r = edit().exec(QStringLiteral("SELECT ID_ZRODLA, OPIS1, KWOTA FROM RV_DOWOD_WEWNETRZNY "
                                            "WHERE OPIS1 IS NOT NULL ORDER BY ID"));
        for (; !r.eof(); r.next())
            d << QStringLiteral("%1: %2 = %3")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toString())
                     .arg(Currency::fromRaw(r.value(2).toLongLong()).toDouble(), 0, 'f', 2);
        return d;
    }
    // Entries A (written off in February, paid in March) and B (due in
    // March): March's write-back and write-off of 1000.00 each.
    void marzec()
    {
        koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1000.00", "1000.00"});
        korekta(10, {2013, 2, 28}, {{1, "-1000.00"}});
        zaplata(1, {2013, 3, 15}, "1000.00");
        koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    }
    // An entry of March whose costs (paid at once) are K.
    void kosztyMarca(const char* k)
    {
        koszt({3, {2013, 3, 5}, {2013, 3, 5}, k, k});
        zaplata(3, {2013, 3, 5}, k);
    }
};

TEST_P(Art24dRunTest, NothingDueOnlySaysSo)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    RecordingPresenter komunikaty;
    uruchom({2013, 1, 31});
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Brak dokumentów do wyksięgowania"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_TRUE(otwarcia().isEmpty());
    EXPECT_EQ(dokumentow(), 0);
}

TEST_P(Art24dRunTest, MissedMonthOffersToGoBackAndStops)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    QList<QDate> cofniete;
    qx::UslugiPowiadomien.WykonajOperacje24dWMiesiacu.podmien([&](const QDate& m) { cofniete << m; });
    {
        RecordingPresenter komunikaty({IDNO});
        uruchom({2013, 3, 31});
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(
            QStringLiteral("Wykryto brak operacji związanych z  art 24d PDOF w poprzednim okresie.\n\nNależy zmienić "
                           "miesiąc na  luty 2013 i dokonać")));
        EXPECT_TRUE(komunikaty.messages()[0].text.endsWith(QStringLiteral("Czy cofnąć miesiąc aktualny na luty 2013 teraz ?")));
        EXPECT_TRUE(cofniete.isEmpty());
    }
    RecordingPresenter komunikaty({IDYES});
    uruchom({2013, 3, 31});
    EXPECT_EQ(cofniete, QList<QDate>{QDate(2013, 2, 28)});
    EXPECT_EQ(dokumentow(), 0);
    // In February itself nothing is asked.
    UstawOkresRoboczy(QDate(2013, 2, 1));
    RecordingPresenter luty;
    uruchom({2013, 2, 28});
    EXPECT_EQ(otwarcia().size(), 1);
}

TEST_P(Art24dRunTest, ItemsSummingToZeroOpenTheCostsDocument)
{
    marzec();
    // The book entry of a document of 0.00 asks twice before it is saved.
    oczekiwanePytania_ = {QStringLiteral("Zerowa kwota księgowania !\nCzy na pewno chcesz zapisać ?"),
                          QStringLiteral("Zerowa kwota rozliczania !\nCzy na pewno chcesz zapisać ?")};
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    ASSERT_EQ(otwarcia().size(), 1);
    const Otwarcie& o = otwarcia()[0];
    EXPECT_EQ(o.opis, QStringLiteral("Zaksięgowanie w kosztach na podst  art 24d PDOF  za miesiąc marzec 2013"));
    EXPECT_EQ(o.zrodlo, 10);
    EXPECT_TRUE(o.opisPozycji);
    EXPECT_TRUE(o.zaksieguj);
    EXPECT_EQ(o.data, QDate(2013, 3, 31));
    EXPECT_EQ(o.pozycje, (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/1"), zl("1000.00")},
                                                        {QStringLiteral("dok: FV/2"), -zl("1000.00")}}));
    // The saved document holds the items; the month is settled.
    EXPECT_EQ(dokumenty(), QStringList{QStringLiteral("10: ") + o.opis + QStringLiteral(" = 0.00")});
    EXPECT_TRUE(doWyksiegowania({2013, 3, 31}).isEmpty());
    EXPECT_TRUE(KontekstNowegoDW.MyCreator.ListaOpisow.isEmpty());
}

TEST_P(Art24dRunTest, WriteOffsEqualToTheCostsStayInTheCosts)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    kosztyMarca("1000.00");
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    EXPECT_EQ(dokumenty(), QStringList{QStringLiteral("10: Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc "
                                                      "marzec 2013 = -1000.00")});
}

TEST_P(Art24dRunTest, WriteOffsAboveTheCostsGoPartlyToRevenue)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    kosztyMarca("600.00");
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Ponieważ kwota do wyksięgowania (") + FormatujKwote(-zl("1000.00"))
                                                 + QStringLiteral(") przewyższa kwotę kosztów (") + FormatujKwote(zl("600.00"))
                                                 + QStringLiteral(") nadwyżka zostanie zaksięgowana jako przychód"));
    EXPECT_EQ(dokumenty(), (QStringList{QStringLiteral("10: Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc "
                                                       "marzec 2013 = -600.00"),
                                        QStringLiteral("11: Zaksięgowanie w przychody na podst art 24d PDOF  za miesiąc "
                                                       "marzec 2013 = 400.00")}));
    ASSERT_EQ(otwarcia().size(), 2);
    EXPECT_EQ(otwarcia()[1].pozycje,
              (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/2"), zl("400.00")}}));
    // Both sides booked: nothing is due any more.
    EXPECT_TRUE(doWyksiegowania({2013, 3, 31}).isEmpty());
}

TEST_P(Art24dRunTest, RowsOfZeroOpenNoDocument)
{
    qx::book::UtworzDowodWyksiegowania({{1, QStringLiteral("A"), Currency()}, {2, QStringLiteral("B"), Currency()}}, true,
                                       &dm->EditCommand, QDate(2013, 3, 31));
    EXPECT_TRUE(otwarcia().isEmpty());
    EXPECT_EQ(dokumentow(), 0);
}

TEST_P(Art24dRunTest, CancelledDocumentLeavesNothing)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    odpowiadaj(mrCancel);
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    EXPECT_EQ(otwarcia().size(), 1);
    EXPECT_EQ(dokumentow(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO")).toInt(), 0);
}

TEST_P(Art24dRunTest, EarlierConsequenceEntriesGoWithTheirDocumentsOrStayOnAnError)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    kosztyMarca("1000.00");
    const int dw = korekta(10, {2013, 3, 31}, {{2, "-300.00"}});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, KOLUMNA, WARTOSC, "
                        "WARTOSC_KOLUMNY1, STATUS, IDDWROZLICZAJACEGO) VALUES (50, 1, '2013-03-31', 'KK/1', 2, 14, "
                        "-3000000, -3000000, 16, ?)"),
         {dw});
    auto zostaly = [&] {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 50")).toInt()
               + scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {dw}).toInt()
               + scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"), {dw})
                     .toInt();
    };
    {
        PodstawionaProcedura awaria(QStringLiteral("RV_PIT5Oblicz"), QStringLiteral("QX_TEST_PIT5Blad"));
        RecordingPresenter komunikaty({IDYES});
        EXPECT_THROW(uruchom({2013, 3, 31}), qx::db::DbError);
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("Czy usunąć je przed utworzeniem nowych ?")));
        EXPECT_EQ(zostaly(), 3);
        EXPECT_TRUE(otwarcia().isEmpty());
    }
    {
        // Kept: the new document takes only what is left.
        RecordingPresenter komunikaty({IDNO});
        odpowiadaj(mrCancel);
        uruchom({2013, 3, 31});
        EXPECT_EQ(zostaly(), 3);
        ASSERT_EQ(otwarcia().size(), 1);
        EXPECT_EQ(otwarcia()[0].pozycje,
                  (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/2"), -zl("700.00")}}));
    }
    odpowiadaj(mrOk);
    RecordingPresenter komunikaty({IDYES});
    uruchom({2013, 3, 31});
    EXPECT_EQ(zostaly(), 0);
    ASSERT_EQ(otwarcia().size(), 2);
    EXPECT_EQ(otwarcia()[1].pozycje,
              (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/2"), -zl("1000.00")}}));
    EXPECT_EQ(dokumenty(), QStringList{QStringLiteral("10: Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc "
                                                      "marzec 2013 = -1000.00")});
}

TEST_P(Art24dRunTest, ConfirmationsBeforeDeletingEntries)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    koszt({2, {2013, 1, 10}, {2013, 1, 24}, "10.00", "10.00"});
    {
        RecordingPresenter nic;
        qx::book::PotwierdzKorekty24dPrzedUsunieciem({1, 2});
        qx::book::PotwierdzUsuniecieDokumentowPowiazanych({1, 2});
        EXPECT_TRUE(nic.messages().isEmpty());
    }
    const int dw = korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET IDDWROZLICZAJACEGO = ? WHERE ID = 2"), {dw});
    {
        RecordingPresenter anuluj({IDCANCEL, IDCANCEL});
        try {
            qx::book::PotwierdzKorekty24dPrzedUsunieciem({2, 1});
            ADD_FAILURE() << "no question";
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Anulowano operację"));
        }
        try {
            qx::book::PotwierdzUsuniecieDokumentowPowiazanych({2});
            ADD_FAILURE() << "no question";
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Operacja anulowana"));
        }
        ASSERT_EQ(anuluj.messages().size(), 2);
        EXPECT_TRUE(anuluj.messages()[0].text.contains(
            QStringLiteral("Usunięcie zapisu spowoduje zmiany w wartościach innych dokumentów.")));
        EXPECT_TRUE(anuluj.messages()[1].text.contains(QStringLiteral("Niektóre dowody wewnętrzne zostaną usunięte.")));
    }
    RecordingPresenter ok({IDOK, IDOK});
    qx::book::PotwierdzKorekty24dPrzedUsunieciem({1});
    qx::book::PotwierdzUsuniecieDokumentowPowiazanych({2});
    EXPECT_EQ(ok.messages().size(), 2);
}

// "Tak" opens the firm's booking parameters: to add them while the firm has
// none, to edit them once it has; "Nie" opens nothing.
TEST_P(Art24dRunTest, AMissingEventOffersTheBookingParameters)
{
    exec(QStringLiteral("DELETE FROM RV_DANE_FIRMY"));
    {
        RecordingPresenter nie({IDNO});
        qx::book::SprawdzZdarzenieAutomatu(10);
        ASSERT_EQ(nie.messages().size(), 1);
        EXPECT_TRUE(nie.messages()[0].text.contains(
            QStringLiteral("Nie zdefiniowano zdarzenia gospodarczego dla księgowania w koszty zapisów związanych z "
                           "art 24d PDOF.")))
            << nie.messages()[0].text.toStdString();
    }
    // What the form shows for the write-off to costs: nothing in a new row,
    // the event of the row it edits.
    const auto& kolumny = qx::firms::KolumnyZdarzen();
    const auto koszty = std::size_t(std::find(kolumny.begin(), kolumny.end(), QStringLiteral("ID_ZDARZENIA_WKOSZTY"))
                                    - kolumny.begin());
    QStringList pokazane;
    for (const bool jest : {false, true}) {
        SCOPED_TRACE(jest ? "the firm has its parameters" : "the firm has none yet");
        if (jest)
            exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID, ID_ZDARZENIA_WKOSZTY) VALUES (1, 70)"));
        gdyOtwarte<qx::firms_ui::TFDaneFirmy>([&pokazane, koszty](qx::firms_ui::TFDaneFirmy* f) {
            pokazane << f->Tresc[koszty]->toPlainText();
            f->QDialog::done(QDialog::Rejected);
        });
        RecordingPresenter tak({IDYES});
        qx::book::SprawdzZdarzenieAutomatu(11);
        ASSERT_GE(tak.messages().size(), 1);
        EXPECT_TRUE(tak.messages()[0].text.contains(QStringLiteral("w przychody zapisów związanych z art 24d PDOF.")));
        for (int i = 1; i < tak.messages().size(); ++i)
            ADD_FAILURE() << tak.messages()[i].text.toStdString();
    }
    EXPECT_EQ(pokazane, (QStringList{QString(), QStringLiteral("Art. 24d koszty")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DANE_FIRMY")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, Art24dRunTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::art24d
