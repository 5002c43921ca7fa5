// SPDX-License-Identifier: GPL-3.0-or-later
// The inventories list and form as the user meets them, on each engine: a
// cancelled new inventory leaves no row of any of its tables, the save's
// refusals word for word (shares, then the same date within the firm), the
// items' exact values and the overflow refusal, "Przenieś", the positions'
// gap until "Renumeruj", the list's delete with its locked-month check and
// the items and shares going along, and on PostgreSQL a second session
// refused at once while the form is open.
#include "app/registration_windows.h"
#include "book_browse/inventory/inventory.h"
#include "book_browse_ui/inventory/inventory_windows.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "owners_ui/owners_list.h"
#include "owners_ui/share_form.h"
#include "platform/db/database.h"
#include "rights_fixture.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include <QComboBox>
#include <QDateEdit>
#include <QPainter>
#include <QPixmap>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace inventory_windows_db_test {
namespace {

using book_browse_ui::TFPozycjaRemanentu;
using book_browse_ui::TFRemanent;
using book_browse_ui::TFRemanentB;
using owners_ui::TFUdzial;

QStringList teksty(const RecordingPresenter& p)
{
    QStringList t;
    for (const auto& m : p.messages())
        t << m.text;
    return t;
}

// The values of a column of a grid, in the grid's order.
QStringList kolumna(TQXDBGrid* g, const char* nazwa)
{
    QStringList w;
    BrowseModel* m = g->Model();
    if (!m)
        return w;
    const int k = m->ColumnIndex(QString::fromLatin1(nazwa));
    for (int r = 0; r < m->rowCount(); ++r)
        w << m->data(m->index(r, k), BrowseModel::ValueRole).toString();
    return w;
}

class InventoryWindows : public RightsDbTest {
protected:
    void SetUp() override
    {
        qx::registerProgramWindows();
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        addUser(2, {2});
        login(1000001);
        ASSERT_TRUE(folder.isValid());
        UserIni.SetFileName(folder.filePath(QStringLiteral("pelto.ini")));
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Firma 3'), (4, 'Firma 4')"));
        exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (1, 'Kowalski', 'Jan'), "
                            "(2, 'Nowak', 'Anna')"));
        enterFirm(3);
        remanent(10, 3, QDate(2024, 1, 1));
        remanent(11, 3, QDate(2024, 7, 1));
        remanent(20, 4, QDate(2024, 3, 1));
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TFRemanentB*>(w))
                okna << w;
        for (const QPointer<QWidget>& w : okna)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserIni.SetFileName(QString());
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    void remanent(int id, int firma, const QDate& data)
    {
        exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, DATA, NUMER) values (?, ?, ?, ?)"),
             {id, firma, data, QStringLiteral("R/%1").arg(id)});
    }
    void pozycja(int remanent, int nr, const char* artykul, qint64 zakup, qint64 nabycie)
    {
        exec(QStringLiteral("insert into RV_POZYCJA_REMANENTU (ID_REMANENTU, NR_POZYCJI, ARTYKUL, WARTOSCZAKUPU, "
                            "WARTOSCNABYCIA) values (?, ?, ?, ?, ?)"),
             {remanent, nr, QString::fromUtf8(artykul), zakup, nabycie});
    }
    int ile(const char* tabela, const QString& warunek = {})
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))
                      + (warunek.isEmpty() ? QString() : QStringLiteral(" where ") + warunek))
            .toInt();
    }
    TFRemanentB* otworzListe()
    {
        auto* o = dynamic_cast<TFRemanentB*>(OpenBrowser(9, 0, nullptr, 0));
        EXPECT_NE(o, nullptr);
        if (o) {
            EXPECT_TRUE(QTest::qWaitFor([o] { return o->DBGrid->Active(); }, 5000));
        }
        return o;
    }
    // A share added through the share form: the owner picked in the owners
    // list and the percent typed; the proposal the form made.
    static QString dodajUdzial(TFRemanent* f, int udzialowiec, const QString& procent)
    {
        QString propozycja;
        gdyOtwarte<TFUdzial>([&](TFUdzial* u) {
            propozycja = u->EProcent->text();
            gdyOtwarte<owners_ui::TFUdzialowiecB>(
                [&](owners_ui::TFUdzialowiecB* l) {
                    EXPECT_TRUE(l->DBGrid->LocateId(udzialowiec));
                    l->BSelect->click();
                },
                [](owners_ui::TFUdzialowiecB* l) { return l->DBGrid->Active(); });
            u->BUdzialowiecClick();
            u->EProcent->setText(procent);
            u->Zatwierdz();
        });
        f->frUdzialy->BInsert->click();
        return propozycja;
    }
    static void dodajPozycje(TFRemanent* f, const QString& artykul, const QString& ilosc, const QString& cena)
    {
        gdyOtwarte<TFPozycjaRemanentu>([=](TFPozycjaRemanentu* p) {
            p->EArtykul->setText(artykul);
            p->EIlosc->setText(ilosc);
            p->ECena->setText(cena);
            p->ECenaNabycia->setText(cena);
            p->Zatwierdz();
        });
        f->Strony->setCurrentIndex(1);
        f->frPozycje->BInsert->click();
    }
    QTemporaryDir folder;
};

// Everything the new inventory's form wrote goes with a cancel: the row,
// its shares and its items.
TEST_P(InventoryWindows, ACancelledNewInventoryLeavesNoRowOfAnyOfItsTables)
{
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->BRokFiltruj->isVisibleTo(lista));
    EXPECT_EQ(kolumna(lista->DBGrid, "NUMER"), (QStringList{QStringLiteral("R/10"), QStringLiteral("R/11")}));
    bool widziany = false;
    RecordingPresenter p;
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        widziany = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodawanie nowego remanentu"));
        const QDate dzis = QDate::currentDate();
        EXPECT_EQ(f->EData->date(), QDate(dzis.year(), dzis.month(), 1));
        EXPECT_EQ(f->ESuma->text(), QStringLiteral("0"));
        EXPECT_EQ(dodajUdzial(f, 1, QStringLiteral("62,5")), QStringLiteral("100"));
        EXPECT_EQ(dodajUdzial(f, 2, QStringLiteral("12,5")), QStringLiteral("37.5"));
        EXPECT_EQ(f->ESuma->text(), QStringLiteral("75"));
        dodajPozycje(f, QStringLiteral("Śruba"), QStringLiteral("3"), QStringLiteral("12,34"));
        EXPECT_EQ(f->LSumaZakupu->text(), QStringLiteral("37,02"));
        EXPECT_EQ(kolumna(f->frUdzialy->DBGrid, "NAZWISKO"), (QStringList{QStringLiteral("Kowalski"), QStringLiteral("Nowak")}));
        EXPECT_EQ(kolumna(f->frPozycje->DBGrid, "NR_POZYCJI"), QStringList{QStringLiteral("1")});
        f->done(mrCancel);
    });
    lista->BInsert->click();
    EXPECT_TRUE(widziany);
    EXPECT_EQ(ile("RV_REMANENT"), 3);
    EXPECT_EQ(ile("RV_UDZIALY"), 0);
    EXPECT_EQ(ile("RV_POZYCJA_REMANENTU"), 0);
    EXPECT_TRUE(p.messages().isEmpty() || teksty(p) == QStringList{QStringLiteral("Czy chcesz zapisać zmiany ?")})
        << teksty(p).join(u'|').toStdString();
}

// The shares first, then another inventory of the firm on the date; the
// other firm's date and the inventory's own row pass. The save writes the
// form's fields and frees the reservation.
TEST_P(InventoryWindows, TheSaveRefusesWithoutSharesAndOnAnotherInventorysDate)
{
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(11));
    RecordingPresenter p;
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Edycja remanentu"));
        EXPECT_EQ(f->ENumer->text(), QStringLiteral("R/11"));
        EXPECT_EQ(f->LName->text(), QStringLiteral("R/11"));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        dodajUdzial(f, 1, QStringLiteral("5"));
        f->EData->setDate(QDate(2024, 1, 1));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        f->EData->setDate(QDate(2024, 3, 15));
        f->BPoczatekRokuClick();
        EXPECT_EQ(f->EData->date(), QDate(2024, 1, 1));
        f->EData->setDate(QDate(2024, 3, 1));
        f->ENumer->setText(QStringLiteral("R/11a"));
        f->EKwota->setText(QStringLiteral("10,5"));
        f->Zatwierdz();
    });
    lista->BUpdate->click();
    EXPECT_EQ(teksty(p), (QStringList{book_browse::TekstBrakUdzialow, book_browse::TekstTaSamaData}));
    for (const auto& m : p.messages())
        EXPECT_EQ(m.caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(scalar(QStringLiteral("select NUMER || '|' || KWOTA || '|' || ZMIANA_UDZIALOW || '|' || FLAGA || '|' || "
                                    "ID_UZYTKOWNIKA from RV_REMANENT where ID = 11"))
                  .toString(),
              QStringLiteral("R/11a|105000|1|0|0"));
    EXPECT_EQ(scalar(QStringLiteral("select DATA from RV_REMANENT where ID = 11")).toDate(), QDate(2024, 3, 1));

    // Saved again unchanged: its own row is no other inventory.
    p.clear();
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) { f->Zatwierdz(); });
    ASSERT_TRUE(lista->DBGrid->LocateId(11));
    lista->BUpdate->click();
    EXPECT_TRUE(p.messages().isEmpty()) << teksty(p).join(u'|').toStdString();
}

// Values exact to the grosz; a product too large keeps the item form open
// with the message; "Przenieś" takes the chosen total exactly; a deleted
// item's gap stays until "Renumeruj".
TEST_P(InventoryWindows, ItemsTotalsTransferAndRenumbering)
{
    pozycja(10, 1, "A", 1000000, 10000);
    pozycja(10, 2, "B", 2345600, 300);
    pozycja(10, 3, "C", 100, 20000);
    exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (10, 1, 100)"));
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(10));
    RecordingPresenter p;
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        EXPECT_EQ(f->LSumaZakupu->text(), QStringLiteral("334,57"));
        EXPECT_EQ(f->LSumaNabycia->text(), QStringLiteral("3,03"));
        EXPECT_TRUE(f->RNabycia->isChecked());
        f->BPrzeniesClick();
        EXPECT_EQ(f->EKwota->Kwota(), Currency::fromRaw(30300));
        f->RZakupu->setChecked(true);
        f->BPrzeniesClick();
        EXPECT_EQ(f->EKwota->Kwota(), Currency::fromRaw(3345700));

        f->Strony->setCurrentIndex(1);
        ASSERT_TRUE(f->frPozycje->DBGrid->LocateId(
            scalar(QStringLiteral("select ID from RV_POZYCJA_REMANENTU where ARTYKUL = 'B'")).toLongLong()));
        p.answer(IDYES);
        f->frPozycje->BDel->click();
        EXPECT_EQ(f->LSumaZakupu->text(), QStringLiteral("100,01"));
        EXPECT_EQ(kolumna(f->frPozycje->DBGrid, "NR_POZYCJI"), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        dodajPozycje(f, QStringLiteral("D"), QStringLiteral("0,5"), QStringLiteral("1,15"));
        EXPECT_EQ(kolumna(f->frPozycje->DBGrid, "NR_POZYCJI"),
                  (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
        EXPECT_EQ(scalar(QStringLiteral("select WARTOSCZAKUPU from RV_POZYCJA_REMANENTU where ARTYKUL = 'D'")).toLongLong(),
                  5800);
        f->BRenumeruj->click();
        EXPECT_EQ(kolumna(f->frPozycje->DBGrid, "NR_POZYCJI"),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

        // The product out of range: refused in Polish, the item form stays.
        bool odmowa = false;
        gdyOtwarte<TFPozycjaRemanentu>([&](TFPozycjaRemanentu* poz) {
            poz->EArtykul->setText(QStringLiteral("E"));
            poz->EIlosc->setText(QStringLiteral("999999999,99"));
            poz->ECena->setText(QStringLiteral("999999999,99"));
            EXPECT_TRUE(poz->EWartoscZakupu->text().isEmpty());
            poz->Zatwierdz();
            odmowa = poz->isVisible();
            poz->done(mrCancel);
        });
        f->frPozycje->BInsert->click();
        EXPECT_TRUE(odmowa);
        f->Zatwierdz();
    });
    lista->BUpdate->click();
    EXPECT_TRUE(teksty(p).contains(book_browse::TekstZaDuzaWartosc)) << teksty(p).join(u'|').toStdString();
    EXPECT_EQ(ile("RV_POZYCJA_REMANENTU", QStringLiteral("ARTYKUL = 'E'")), 0);
    EXPECT_EQ(ile("RV_POZYCJA_REMANENTU", QStringLiteral("ID_REMANENTU = 10")), 3);
    EXPECT_EQ(scalar(QStringLiteral("select KWOTA from RV_REMANENT where ID = 10")).toLongLong(), 3345700);
}

// "Przenieś" without items sets 0.
TEST_P(InventoryWindows, TransferWithoutItemsSetsZero)
{
    exec(QStringLiteral("update RV_REMANENT set KWOTA = 123400 where ID = 11"));
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(11));
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        EXPECT_EQ(f->EKwota->Kwota(), Currency::fromGrosze(1234));
        EXPECT_EQ(f->LSumaNabycia->text(), QStringLiteral("0,00"));
        f->BPrzeniesClick();
        EXPECT_EQ(f->EKwota->Kwota(), Currency());
        f->done(mrCancel);
    });
    lista->BUpdate->click();
    EXPECT_EQ(scalar(QStringLiteral("select FLAGA from RV_REMANENT where ID = 11")).toInt(), 0);
}

// A locked month stops the delete before its question (for a user who may
// not change locked periods); otherwise the items and shares go with the
// inventory and nothing of another one.
TEST_P(InventoryWindows, TheListsDeleteChecksLockedMonthsAndTakesItemsAndSharesAlong)
{
    login(2);
    for (int r : {10, 11}) {
        pozycja(r, 1, "A", 1, 1);
        exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (?, 1, 100)"), {r});
    }
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-01-01')"));
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    ASSERT_TRUE(lista->DBGrid->LocateId(10));
    lista->BDel->click();
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Wybrany zapis (zapisy) znajduje się w okresie zablokowanym")});
    EXPECT_EQ(ile("RV_REMANENT", QStringLiteral("ID = 10")), 1);
    p.clear();
    ASSERT_TRUE(lista->DBGrid->LocateId(11));
    p.answer(IDYES);
    lista->BDel->click();
    ASSERT_EQ(p.messages().size(), 1);
    EXPECT_TRUE(p.messages()[0].text.startsWith(QStringLiteral("Czy potwierdzasz usunięcie"))) << p.messages()[0].text.toStdString();
    EXPECT_EQ(ile("RV_REMANENT", QStringLiteral("ID = 11")), 0);
    EXPECT_EQ(ile("RV_UDZIALY", QStringLiteral("ID_REMANENTU = 11")), 0);
    EXPECT_EQ(ile("RV_POZYCJA_REMANENTU", QStringLiteral("ID_REMANENTU = 11")), 0);
    EXPECT_EQ(ile("RV_UDZIALY", QStringLiteral("ID_REMANENTU = 10")), 1);
    EXPECT_EQ(ile("RV_POZYCJA_REMANENTU", QStringLiteral("ID_REMANENTU = 10")), 1);
}

// PostgreSQL: while the form is open (a share already written in its
// transaction), a second session of another user gets the reservation
// message at once and sees nothing of the form's work.
TEST_P(InventoryWindows, ASecondPostgresSessionIsRefusedAtOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one program at a time on SQLite";
    // The first user's running program holds his lock, as at a session start.
    TConnection identyfikatory{qx::db::LogicalConnection::MaxValues};
    std::shared_ptr<qx::db::Database> program1 = testDatabase().openSession();
    identyfikatory.Attach(program1);
    ZwolnijPorzuconeRezerwacje(identyfikatory, 1000001);

    std::shared_ptr<qx::db::Database> sesja2 = testDatabase().openSession();
    TConnection edycja2{qx::db::LogicalConnection::Edit};
    edycja2.Attach(sesja2);
    TCommand polecenie2(&edycja2);

    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(11));
    RecordingPresenter p;
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        dodajUdzial(f, 1, QStringLiteral("100"));
        AktualnyUzytkownik.Id = 2;
        QElapsedTimer czas;
        czas.start();
        int nawigacja = 0, kontekst = -1;
        EXPECT_FALSE(EdytujRekordZRezerwacja(*dm, 9, QStringLiteral("11"), nawigacja, kontekst, true, nullptr,
                                             polecenie2));
        EXPECT_LT(czas.elapsed(), 3000);
        AktualnyUzytkownik.Id = 1000001;
        EXPECT_EQ(sesja2->connection(qx::db::LogicalConnection::Browse)
                      .exec(QStringLiteral("select count(*) from RV_UDZIALY where ID_REMANENTU = 11"))
                      .value(0)
                      .toInt(),
                  0);
        f->done(mrCancel);
    });
    lista->BUpdate->click();
    EXPECT_EQ(teksty(p), QStringList{QStringLiteral("Rekord jest w trakcie edycji !")});
    EXPECT_EQ(ile("RV_UDZIALY"), 0);
    EXPECT_EQ(scalar(QStringLiteral("select FLAGA from RV_REMANENT where ID = 11")).toInt(), 0);
}

// A locked month, of the date shown or of the date as loaded, keeps the
// form open with the locked-period message.
TEST_P(InventoryWindows, TheSaveRefusesALockedMonth)
{
    login(2);
    exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (11, 1, 100)"));
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (3, 1, '2024-07-01')"));
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(11));
    RecordingPresenter p;
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        f->EData->setDate(QDate(2024, 8, 1));
        f->Zatwierdz();
        EXPECT_TRUE(f->isVisible());
        // "Czy chcesz zapisać zmiany ?": no.
        p.answer(IDNO);
        f->done(mrCancel);
    });
    lista->BUpdate->click();
    ASSERT_FALSE(p.messages().isEmpty());
    EXPECT_EQ(p.messages()[0].text, QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"));
    EXPECT_EQ(scalar(QStringLiteral("select DATA from RV_REMANENT where ID = 11")).toDate(), QDate(2024, 7, 1));
}

// A saved new inventory stays when a later add is cancelled, also one that
// comes by the plain add of the type (which makes its row in the form).
TEST_P(InventoryWindows, ALaterCancelledAddLeavesASavedInventory)
{
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    RecordingPresenter p;
    TListaParametrow::Dodaj(QStringLiteral("DataRemanentuNowego"), QDate(2024, 2, 16));
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        EXPECT_EQ(f->EData->date(), QDate(2024, 2, 16));
        f->ENumer->setText(QStringLiteral("R/nowy"));
        dodajUdzial(f, 1, QStringLiteral("100"));
        f->Zatwierdz();
    });
    lista->BInsert->click();
    ASSERT_EQ(ile("RV_REMANENT", QStringLiteral("NUMER = 'R/nowy'")), 1);
    const int nowy = scalar(QStringLiteral("select ID from RV_REMANENT where NUMER = 'R/nowy'")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("select ID_FIRMY * 10 + FLAGA from RV_REMANENT where ID = ?"), {nowy}).toInt(), 30);
    int widziany = 0;
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        widziany = f->IdRemanentu();
        f->done(mrCancel);
    });
    EXPECT_TRUE(AddRecord(*dm, 9, nullptr, &dm->EditCommand, true, false).isEmpty());
    EXPECT_GT(widziany, 0);
    EXPECT_NE(widziany, nowy);
    EXPECT_EQ(ile("RV_REMANENT"), 4);
    EXPECT_EQ(ile("RV_UDZIALY", QStringLiteral("ID_REMANENTU = %1").arg(nowy)), 1);
    EXPECT_TRUE(p.messages().isEmpty() || teksty(p) == QStringList{QStringLiteral("Czy chcesz zapisać zmiany ?")})
        << teksty(p).join(u'|').toStdString();
}

// The form with its shares and items, both pages side by side. With
// QX_SCREENSHOT_DIR set the picture is written as remanent.png.
TEST_P(InventoryWindows, TheFormShowsSharesAndItems)
{
    exec(QStringLiteral("insert into RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) values (10, 1, 62.5), (10, 2, 37.5)"));
    exec(QStringLiteral("insert into RV_POZYCJA_REMANENTU (ID_REMANENTU, NR_POZYCJI, ARTYKUL, JEDNOSTKA_MIARY, CENA, "
                        "ILOSC, WARTOSCZAKUPU, CENANABYCIA, WARTOSCNABYCIA) values "
                        "(10, 1, 'Deska sosnowa 2 m', 'szt.', 246900, 50000, 1234500, 260000, 1300000), "
                        "(10, 2, 'Gwoździe 100 mm', 'kg', 180000, 2500, 45000, 188000, 47000), "
                        "(10, 3, 'Klej stolarski', 'l', 333000, 3000, 99900, 336700, 101000)"));
    TFRemanentB* lista = otworzListe();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->DBGrid->LocateId(10));
    gdyOtwarte<TFRemanent>([&](TFRemanent* f) {
        EXPECT_EQ(f->ESuma->text(), QStringLiteral("100"));
        EXPECT_EQ(kolumna(f->frUdzialy->DBGrid, "NAZWISKO"), (QStringList{QStringLiteral("Kowalski"), QStringLiteral("Nowak")}));
        EXPECT_EQ(f->LSumaZakupu->text(), QStringLiteral("137,94"));
        EXPECT_EQ(f->LSumaNabycia->text(), QStringLiteral("144,80"));
        f->BPrzeniesClick();
        if (!ScreenshotFolder().isEmpty() && GetParam() == qx::db::Engine::SQLite) {
            const QPixmap dane = f->grab();
            f->Strony->setCurrentIndex(1);
            const QPixmap pozycje = f->grab();
            QPixmap obraz(dane.width() + pozycje.width(), std::max(dane.height(), pozycje.height()));
            obraz.fill(Qt::white);
            QPainter malarz(&obraz);
            malarz.drawPixmap(0, 0, dane);
            malarz.drawPixmap(dane.width(), 0, pozycje);
            malarz.end();
            EXPECT_TRUE(SaveScreenshot(obraz, QStringLiteral("remanent.png")));
        }
        f->done(mrCancel);
    });
    lista->BUpdate->click();
}

INSTANTIATE_TEST_SUITE_P(Engines, InventoryWindows, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace inventory_windows_db_test
} // namespace qx::test
