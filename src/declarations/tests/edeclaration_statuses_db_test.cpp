// SPDX-License-Identifier: GPL-3.0-or-later
// E-declaration statuses on each engine: the paper and e-declaration
// transitions over the marked ids, the target server, the predicates and
// whether a saved declaration gets an electronic version.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/edeclaration_statuses.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"

namespace qx::test {
namespace edeclaration_statuses_db_test {
namespace {

using namespace qx::declarations;

class EDeclarationStatuses : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        login(1);
        // The declarations' history is on: each change writes its entry.
        for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
            if (TypyMonitorowane[i] == 30)
                OpcjeProgramu.Monit[i] = 1;
    }
    void TearDown() override
    {
        OpcjeProgramu = TOpcjeProgramu();
        RightsDbTest::TearDown();
    }
    // The declarations of the history entries, in the order written.
    QList<int> historie()
    {
        QList<int> id;
        for (auto r = c().exec(QStringLiteral("SELECT IDOryginalu FROM RV_HISTORIA WHERE IDTypu = 30 ORDER BY ID"));
             !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    }
    qx::db::Connection& c() { return dm->EditConnection.Physical(); }
    void deklaracja(int id, int kod, int wlasciwa = 1, const char* serwer = "T")
    {
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_WZORCA, STATUS_KOD, STATUS, WLASCIWA, SERWER_ED, UPO, "
                            "UID, E_DEKLARACJA, E_DEKLARACJA_SGN, DATAWYSLANIA) VALUES (?, 60, ?, 'stary', ?, ?, "
                            "'<UPO/>', 'ref', '<D/>', '<S/>', '2015-03-01 10:00:00')"),
             {id, kod, wlasciwa, QLatin1String(serwer)});
    }
    QVariantList wiersz(int id)
    {
        return {scalar(QStringLiteral("SELECT STATUS_KOD FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toInt(),
                scalar(QStringLiteral("SELECT STATUS FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toString(),
                scalar(QStringLiteral("SELECT UPO || '|' || UID || '|' || E_DEKLARACJA_SGN || '|' || E_DEKLARACJA "
                                      "FROM RV_DEKLARACJA WHERE ID = ?"),
                       {id})
                    .toString(),
                scalar(QStringLiteral("SELECT SERWER_ED FROM RV_DEKLARACJA WHERE ID = ?"), {id}).toString(),
                scalar(QStringLiteral("SELECT DATAWYSLANIA FROM RV_DEKLARACJA WHERE ID = ?"), {id}).isNull()};
    }
};

TEST_P(EDeclarationStatuses, DraftToReadyChangesOnlyProperDeclarations)
{
    deklaracja(1, 800, 1);
    deklaracja(2, 800, 0);
    deklaracja(3, 0, 1);
    exec(QStringLiteral("UPDATE RV_DEKLARACJA SET MIESIAC_ROK = '2015-03-01'"));
    RecordingPresenter komunikaty;
    EXPECT_EQ(ZmienStatusZaznaczonychDeklaracji(c(), {1, 2, 3}, {800}, 801), 1);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Ilość deklaracji o zmienionych statusach : 1"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_EQ(wiersz(1), (QVariantList{801, QStringLiteral("Gotowa do zatwierdzenia"), QStringLiteral("|||<D/>"), QStringLiteral("T"), true}));
    EXPECT_EQ(wiersz(2)[0], 800);
    EXPECT_EQ(wiersz(3)[0], 0);
    EXPECT_EQ(historie(), (QList<int>{1, 2, 3}));
    // The entry names the declaration by its template and period.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NrDokumentu FROM RV_HISTORIA WHERE IDOryginalu = 1")).toString(),
              scalar(QStringLiteral("SELECT NAZWA FROM RV_WZORZEC_DEKLARACJI WHERE ID = 60")).toString()
                  + QStringLiteral(" 01.03.2015"));
    // Several codes from, improper ones included.
    EXPECT_EQ(ZmienStatusZaznaczonychDeklaracji(c(), {1, 2, 3}, {800, 801, 803}, 0), 2);
}

TEST_P(EDeclarationStatuses, NothingMarkedChangesNothing)
{
    deklaracja(1, 800);
    RecordingPresenter komunikaty;
    EXPECT_EQ(ZmienStatusZaznaczonychDeklaracji(c(), {}, {800}, 801), 0);
    UstawGotoweDoPodpisania(c(), {});
    WykluczZEDeklaracji(c(), {});
    ZmienSerwerDocelowy(c(), {}, u'P');
    ASSERT_EQ(komunikaty.messages().size(), 4);
    for (const RecordedMessage& m : komunikaty.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Nie zaznaczono żadnej deklaracji"));
        EXPECT_EQ(m.caption, QStringLiteral("Uwaga"));
    }
    EXPECT_EQ(wiersz(1)[0], 800);
    EXPECT_TRUE(historie().isEmpty());
}

TEST_P(EDeclarationStatuses, BackToReadyDropsTheReceiptOfAnAcceptedOne)
{
    deklaracja(1, 200);
    deklaracja(2, 902);
    deklaracja(3, 0);
    deklaracja(4, 803);
    RecordingPresenter komunikaty({IDYES});
    UstawGotoweDoPodpisania(c(), {1, 2, 3, 4});
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Ostrzeżenie"));
    EXPECT_TRUE(komunikaty.messages()[1].text.startsWith(QStringLiteral("Wśród zaznaczonych deklaracji są takie, które nie są objęte")));
    EXPECT_EQ(wiersz(1), (QVariantList{901, QStringLiteral("Gotowa do podpisania"), QStringLiteral("|||<D/>"), QStringLiteral("T"), true}));
    for (int id : {2, 3, 4})
        EXPECT_EQ(wiersz(id)[2], QStringLiteral("<UPO/>|ref|<S/>|<D/>")) << id;

    // No at the question: nothing changes.
    deklaracja(5, 200);
    RecordingPresenter nie({IDNO});
    UstawGotoweDoPodpisania(c(), {5});
    EXPECT_EQ(wiersz(5)[0], 200);
}

TEST_P(EDeclarationStatuses, ExcludingRemovesTheElectronicVersion)
{
    deklaracja(1, 903);
    RecordingPresenter komunikaty({IDYES});
    WykluczZEDeklaracji(c(), {1});
    EXPECT_EQ(wiersz(1), (QVariantList{0, QStringLiteral("Nie dotyczy"), QStringLiteral("|||"), QStringLiteral("T"), true}));
}

TEST_P(EDeclarationStatuses, TheServerChangesOnlyBeforeSending)
{
    deklaracja(1, 901);
    deklaracja(2, 200);
    deklaracja(3, 903, 1, "");
    RecordingPresenter komunikaty;
    ZmienSerwerDocelowy(c(), {1, 2, 3}, u'P');
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Wśród zaznaczonych deklaracji są takie, które nie mają statusu")));
    EXPECT_EQ(wiersz(1)[3], QStringLiteral("P"));
    EXPECT_EQ(wiersz(2)[3], QStringLiteral("T"));
    EXPECT_EQ(wiersz(3)[3], QString());
    EXPECT_EQ(wiersz(1)[2], QStringLiteral("<UPO/>|ref|<S/>|<D/>"));
}

TEST_P(EDeclarationStatuses, Predicates)
{
    deklaracja(1, 899);
    deklaracja(2, 302);
    deklaracja(3, 800);
    deklaracja(4, 904);
    deklaracja(5, 903);
    EXPECT_TRUE(CzySaWyslaneWsrodZaznaczonych(c(), {1, 3}));
    EXPECT_FALSE(CzySaWyslaneWsrodZaznaczonych(c(), {3, 5}));
    EXPECT_FALSE(CzyElektroniczne(c(), {1, 3}));
    EXPECT_TRUE(CzyElektroniczne(c(), {1, 5}));
    EXPECT_FALSE(CzyDeklaracjaWyslana(c(), 1));
    EXPECT_TRUE(CzyDeklaracjaWyslana(c(), 2));
    EXPECT_TRUE(CzyDeklaracjaElektroniczna(c(), 4));
    EXPECT_TRUE(CzyDeklaracjaWTrakcieWysylania(c(), 4));
    EXPECT_FALSE(CzyDeklaracjaWTrakcieWysylania(c(), 5));
    EXPECT_FALSE(CzyElektroniczne(c(), {}));
}

TEST_P(EDeclarationStatuses, WhetherASavedDeclarationGetsAnElectronicVersion)
{
    exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA) VALUES (3, 'Firma')"));
    exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) VALUES (5, 'Nowak', 'Anna')"));
    // PIT-36 (type 23) and PIT-36L (type 24) e-declaration templates, one paper one.
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, CZYEDEKLARACJA) VALUES (70, 23, 1), (71, 24, 1), "
                        "(72, 23, 0)"));
    exec(QStringLiteral("INSERT INTO RV_USTAWIENIA_SYSTEMOWE (NazwaOpcji, Wartosc, IDFirmyUdzialowca, "
                        "UdzialowiecProgramFirma) VALUES ('UzywajEDeklaracji', '24', 5, -1), "
                        "('UzywajEDeklaracji', '23', 77, 2)"));
    enterOwner(5);
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 70, 0), 0) << "the option off";
    OpcjeProgramu.UzywajEDeklaracji = 1;
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 70, 0), 0) << "PIT-36 with only a PIT-36L row";
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 71, 0), 1);
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 72, 0), -1);
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 999, 0), -1);
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 70, 77), 1) << "the employee's row";
    enterFirm(3);
    EXPECT_EQ(CzyTworzycEDeklaracje(c(), 71, 0), 0);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, EDeclarationStatuses, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace edeclaration_statuses_db_test
} // namespace qx::test
