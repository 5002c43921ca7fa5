// SPDX-License-Identifier: GPL-3.0-or-later
// Every binding kind loaded from a row with values, from a row of NULLs and
// for a new record, and saved into a statement's parameters, on each engine.
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "fake_control.h"
#include "framework/forms/data_field.h"
#include "framework/forms/record_edit.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace qx::test {
namespace {

struct Case {
    const char* name;
    char kind;
    const char* column;
    bool companion;
    // What the control (or the companion, after "|") shows.
    const char* loaded;   // from the row with values
    const char* loadedNull;
    const char* fresh;    // new record
    // The parameter written from the state after each load.
    const char* saved;
    const char* savedNull;
};

QString state(char kind, const FakeControl& c)
{
    const auto check = [](TStanZaznaczenia s) {
        return s == TStanZaznaczenia::Zaznaczony ? QStringLiteral("on")
               : s == TStanZaznaczenia::Szary    ? QStringLiteral("gray")
                                                 : QStringLiteral("off");
    };
    switch (kind) {
    case 'a':
    case 't':
        return c.Text;
    case 'b':
    case 'p':
    case 'n':
    case 'r':
        return check(c.Stan);
    case 'd':
    case 'e':
        return c.Data.toString(Qt::ISODate);
    case 'f':
        return QString::number(c.Liczba);
    case 'l':
        return QString::number(c.Indeks);
    default:
        return {};
    }
}

QString companionState(const FakeControl& c)
{
    return (c.Stan == TStanZaznaczenia::Zaznaczony ? QStringLiteral("on") : QStringLiteral("off"))
           + QStringLiteral(" clicks ") + QString::number(c.Klikniecia);
}

QString written(const TParameter& p)
{
    if (p.Value.isNull())
        return QStringLiteral("NULL");
    if (p.DataType == QMetaType::QDate)
        return p.Value.toDate().toString(Qt::ISODate);
    return p.Value.toString();
}

const Case kCases[] = {
    {"Text", 'a', "tekst", false, "  Kowal ", "", "", "  Kowal ", ""},
    {"LongTextTrimmed", 't', "dlugi", false, "opis", "", "", "opis", ""},
    {"CheckBox", 'b', "flaga", false, "on", "off", "off", "1", "0"},
    {"PositiveInteger", 'p', "liczba", false, "on", "off", "off", "1", "0"},
    {"ThreeState", 'n', "flaga", false, "on", "gray", "gray", "1", "NULL"},
    {"Radio", 'r', "flaga", true, "on|off clicks 0", "off|on clicks 0", "off|on clicks 0", "1",
     "0"},
    {"DateAlone", 'd', "dzien", false, "2024-03-15", "2000-01-01", "2003-01-01", "2024-03-15",
     "2000-01-01"},
    {"DateWithBox", 'd', "dzien", true, "2024-03-15|on clicks 1", "2000-01-01|off clicks 1",
     "2003-01-01|off clicks 1", "2024-03-15", "NULL"},
    {"NumericEdit", 'f', "kwota", false, "12.5", "0", "0", "12.5", "0"},
    {"ComboIndex", 'l', "pozycja", false, "2", "-1", "-1", "3", "0"},
};

class DataFieldKinds : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dm = std::make_unique<TDataM>();
        dm->AttachSessionDatabase(
            std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        edit().exec(QStringLiteral(
            "create table qxf_kinds (id integer primary key, tekst varchar(40), dlugi "
            "varchar(200), flaga integer, liczba integer, dzien date, kwota double precision, "
            "pozycja integer)"));
        edit().exec(QStringLiteral(
            "insert into qxf_kinds values (1, '  Kowal ', '  opis  ', 1, 5, '2024-03-15', 12.5, 3)"));
        edit().exec(QStringLiteral(
            "insert into qxf_kinds (id) values (2)"));
        savedMonth = AktualnyMiesiac;
        AktualnyMiesiac = QDate();   // no firm chosen yet: the working year is 2003
    }
    void TearDown() override
    {
        AktualnyMiesiac = savedMonth;
        dm.reset();
        DatabaseTest::TearDown();
    }

    // The row, read the way an edit form gets its record.
    std::unique_ptr<TDataSet> row(int id)
    {
        auto ds = std::make_unique<TDataSet>();
        ds->Connection = &dm->EditConnection;
        ds->CommandText = QStringLiteral("select * from qxf_kinds where id = ") + QString::number(id);
        ds->Open();
        return ds;
    }

    std::unique_ptr<TDataM> dm;
    QDate savedMonth;
};

TEST_P(DataFieldKinds, LoadNewAndSaveOfEveryKind)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeControl control, companion;
        TPola pola{{QString::fromLatin1(c.column), QChar(c.kind), &control,
                    c.companion ? &companion : nullptr}};
        const auto shown = [&] {
            QString s = state(c.kind, control);
            if (c.companion)
                s += u'|' + companionState(companion);
            return s;
        };
        const auto save = [&] {
            TCommand cmd;
            UstawTekstPolecenia(cmd, QStringLiteral("update qxf_kinds set x = :") + c.column);
            ZapiszPola(pola, cmd);
            return written(cmd.Parameters.front());
        };

        WczytajPola(pola, row(1).get());
        EXPECT_EQ(shown(), QString::fromUtf8(c.loaded));
        EXPECT_EQ(save(), QString::fromUtf8(c.saved));

        companion = FakeControl();
        WczytajPola(pola, row(2).get());
        EXPECT_EQ(shown(), QString::fromUtf8(c.loadedNull));
        EXPECT_EQ(save(), QString::fromUtf8(c.savedNull));

        companion = FakeControl();
        WczytajPola(pola, nullptr);
        EXPECT_EQ(shown(), QString::fromUtf8(c.fresh));
    }
}

TEST_P(DataFieldKinds, EnabledStateDecidesWhetherKindEHasADate)
{
    FakeControl picker;
    TPola pola{{QStringLiteral("dzien"), u'e', &picker}};
    WczytajPola(pola, row(1).get());
    TCommand cmd;
    UstawTekstPolecenia(cmd, QStringLiteral("update qxf_kinds set dzien = :dzien"));
    ZapiszPola(pola, cmd);
    EXPECT_EQ(written(cmd.Parameters.front()), QStringLiteral("2024-03-15"));
    picker.Wlaczona = false;
    ZapiszPola(pola, cmd);
    EXPECT_EQ(written(cmd.Parameters.front()), QStringLiteral("NULL"));
}

TEST_P(DataFieldKinds, VariablesAndTheWorkingYear)
{
    double kwota = -1;
    int liczba = -1;
    QString tekst = QStringLiteral("stary");
    FakeControl picker;
    TPola pola;
    pola.push_back({QStringLiteral("kwota"), u'g', nullptr, nullptr, &kwota});
    pola.push_back({QStringLiteral("liczba"), u'i', nullptr, nullptr, nullptr, &liczba});
    pola.push_back({QStringLiteral("tekst"), u's', nullptr, nullptr, nullptr, nullptr, &tekst});
    pola.push_back({QStringLiteral("dzien"), u'd', &picker});

    WczytajPola(pola, row(1).get());
    EXPECT_DOUBLE_EQ(kwota, 12.5);
    EXPECT_EQ(liczba, 5);
    EXPECT_EQ(tekst, QStringLiteral("  Kowal "));

    WczytajPola(pola, row(2).get());
    EXPECT_DOUBLE_EQ(kwota, 0.0);
    EXPECT_EQ(liczba, 0);
    EXPECT_EQ(tekst, QString());

    AktualnyMiesiac = QDate(2019, 7, 1);
    kwota = 3;
    liczba = 4;
    WczytajPola(pola, nullptr);
    EXPECT_EQ(kwota, 0.0);
    EXPECT_EQ(liczba, 0);
    EXPECT_EQ(picker.Data, QDate(2019, 1, 1));

    // "s" is never written: the statement needs no parameter for it.
    kwota = 7.25;
    liczba = 9;
    TCommand cmd;
    UstawTekstPolecenia(cmd, QStringLiteral("update qxf_kinds set kwota = :kwota, liczba = "
                                            ":liczba, dzien = :dzien"));
    ZapiszPola(pola, cmd);
    EXPECT_EQ(cmd.ParamByName(QStringLiteral("kwota")).Value.toDouble(), 7.25);
    EXPECT_EQ(cmd.ParamByName(QStringLiteral("liczba")).Value.toInt(), 9);
}

TEST_P(DataFieldKinds, UnknownLetterIsSkippedMissingNamesFail)
{
    FakeControl c;
    c.Text = QStringLiteral("bez zmian");
    TPola pominiete{{QStringLiteral("nie_ma_takiej"), u'x', &c}};
    EXPECT_NO_THROW(WczytajPola(pominiete, row(1).get()));
    TCommand cmd;
    UstawTekstPolecenia(cmd, QStringLiteral("update qxf_kinds set tekst = :tekst"));
    EXPECT_NO_THROW(ZapiszPola(pominiete, cmd));
    EXPECT_EQ(c.Text, QStringLiteral("bez zmian"));

    TPola brakKolumny{{QStringLiteral("nie_ma_takiej"), u'a', &c}};
    EXPECT_THROW(WczytajPola(brakKolumny, row(1).get()), std::exception);
    TPola brakParametru{{QStringLiteral("dlugi"), u'a', &c}};
    EXPECT_THROW(ZapiszPola(brakParametru, cmd), std::exception);
}

TEST_P(DataFieldKinds, SavedValuesReadBackTheSame)
{
    // What the bindings write is what the engine stores: load row 1, save it
    // as a new row 3 and compare the columns.
    FakeControl tekst, dlugi, flaga, dzien, kwota, pozycja;
    TPola pola{{QStringLiteral("tekst"), u'a', &tekst},  {QStringLiteral("dlugi"), u't', &dlugi},
               {QStringLiteral("flaga"), u'n', &flaga},  {QStringLiteral("dzien"), u'd', &dzien},
               {QStringLiteral("kwota"), u'f', &kwota},  {QStringLiteral("pozycja"), u'l', &pozycja}};
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        WczytajPola(pola, row(id).get());
        TCommand cmd(&dm->EditConnection);
        UstawTekstPolecenia(cmd, QStringLiteral(
            "insert into qxf_kinds (id, tekst, dlugi, flaga, dzien, kwota, pozycja) values "
            "(:id, :tekst, :dlugi, :flaga, :dzien, :kwota, :pozycja)"));
        cmd.ParamByName(QStringLiteral("id")).Value = 10 + id;
        ZapiszPola(pola, cmd);
        cmd.Execute();
        auto back = row(10 + id);
        EXPECT_EQ(back->FieldByName(QStringLiteral("TEKST")).AsString(),
                  id == 1 ? QStringLiteral("  Kowal ") : QString());
        EXPECT_EQ(back->FieldByName(QStringLiteral("DLUGI")).AsString(),
                  id == 1 ? QStringLiteral("opis") : QString());
        EXPECT_EQ(back->FieldByName(QStringLiteral("FLAGA")).IsNull(), id == 2);
        EXPECT_EQ(back->FieldByName(QStringLiteral("DZIEN")).AsDate(),
                  id == 1 ? QDate(2024, 3, 15) : QDate(2000, 1, 1));
        EXPECT_DOUBLE_EQ(back->FieldByName(QStringLiteral("KWOTA")).AsFloat(), id == 1 ? 12.5 : 0);
        EXPECT_EQ(back->FieldByName(QStringLiteral("POZYCJA")).AsInteger(), id == 1 ? 3 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DataFieldKinds, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
