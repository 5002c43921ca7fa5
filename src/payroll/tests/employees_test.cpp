// SPDX-License-Identifier: GPL-3.0-or-later
// The employee card's rules without a screen: the PESEL's date digits and
// the checks in their order.
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "payroll/employees.h"
#include <gtest/gtest.h>

namespace qx::payroll {
namespace {

TEST(PeselZDaty, TheDateDigitsCarryTheCentury)
{
    struct {
        const char* pesel;
        QDate data;
        const char* wynik;
    } const przypadki[] = {
        {"44051401458", {1985, 4, 7}, "85040701458"},
        {"", {2003, 2, 15}, "032215"},
        {"12345", {1899, 12, 31}, "999231"},
        {"1234567", {2100, 1, 1}, "0041017"},
        {"00000000000", {2215, 5, 5}, "15650500000"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PeselZDaty(QString::fromLatin1(p.pesel), p.data), QString::fromLatin1(p.wynik)) << p.pesel;
}

TDaneDoSprawdzenia poprawne()
{
    TDaneDoSprawdzenia d;
    d.Nazwisko = QStringLiteral("Kowalski");
    d.NrEwidencyjny = QStringLiteral("1");
    d.Imie = QStringLiteral("Jan");
    d.Pesel = QStringLiteral("44051401458");   // a man's
    return d;
}

TEST(SprawdzPracownika, TheFirstFourRefuseInTheirOrder)
{
    RecordingPresenter p;
    TDaneDoSprawdzenia d;
    d.Pesel = d.Paszport = QString();
    QString k;
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Nazwisko);
    EXPECT_EQ(k, QStringLiteral("Proszę wpisać nazwisko"));
    d.Nazwisko = QStringLiteral(" ");   // blanks count
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::NrEwidencyjny);
    EXPECT_EQ(k, QStringLiteral("Proszę wpisać numer ewidenycjny"));
    d.NrEwidencyjny = QStringLiteral("7");
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Imie);
    EXPECT_EQ(k, QStringLiteral("Proszę wpisać imię"));
    d.Imie = QStringLiteral("Jan");
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Pesel);
    EXPECT_EQ(k, QStringLiteral("Proszę wpisać nr PESEL lub nr Paszportu"));
    d.Paszport = QStringLiteral("AB123");
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Brak);
    EXPECT_TRUE(p.messages().isEmpty());
}

TEST(SprawdzPracownika, TheNipAndPeselQuestions)
{
    TDaneDoSprawdzenia d = poprawne();
    d.Nip = QStringLiteral("123");
    d.Mezczyzna = false;
    QString k;
    {
        // No to the NIP; the PESEL is still asked.
        RecordingPresenter p({IDNO, IDYES});
        EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Nip);
        ASSERT_EQ(p.messages().size(), 2);
        EXPECT_EQ(p.messages()[0].text, QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?"));
        EXPECT_EQ(p.messages()[0].caption, QStringLiteral("Pytanie"));
        EXPECT_EQ(p.messages()[1].text, QStringLiteral("Płeć niezgodna z numerem PESEL\nCzy zapisać?"));
    }
    {
        RecordingPresenter p({IDYES, IDNO});
        EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Pesel);
    }
    {
        RecordingPresenter p({IDYES, IDYES});
        EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Brak);
    }
    d = poprawne();
    RecordingPresenter p;
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Brak);
    EXPECT_TRUE(p.messages().isEmpty());
}

// A PESEL valid in itself is asked about when its date is not the birth
// date on the card; the birth date of each century matches its own.
TEST(SprawdzPracownika, ThePeselAgainstTheBirthDate)
{
    const struct {
        const char* pesel;
        QDate urodzenie;
        bool zgodna;
    } przypadki[] = {
        {"99923101237", {1899, 12, 31}, true},  {"99923101237", {1999, 12, 31}, false},
        {"85040701230", {1985, 4, 7}, true},    {"85040701230", {1985, 4, 8}, false},
        {"85040701230", {2085, 4, 7}, false},   {"03221501233", {2003, 2, 15}, true},
        {"03221501233", {1903, 2, 15}, false},  {"00410101230", {2100, 1, 1}, true},
        {"00410101230", {2000, 1, 1}, false},   {"15650501232", {2215, 5, 5}, true},
        {"15650501232", {2015, 5, 5}, false},   {"85040701230", {}, true},
    };
    for (const auto& p : przypadki) {
        TDaneDoSprawdzenia d = poprawne();
        d.Pesel = QString::fromLatin1(p.pesel);
        d.DataUrodzenia = p.urodzenie;
        QString k;
        {
            RecordingPresenter r({IDNO});
            EXPECT_EQ(SprawdzPracownika(d, k), p.zgodna ? PolePracownika::Brak : PolePracownika::Pesel)
                << p.pesel << " " << p.urodzenie.toString().toStdString();
            if (p.zgodna) {
                EXPECT_TRUE(r.messages().isEmpty()) << p.pesel;
            } else {
                ASSERT_EQ(r.messages().size(), 1) << p.pesel;
                EXPECT_EQ(r.messages()[0].text, QStringLiteral("Data urodzenia niezgodna z numerem PESEL\nCzy zapisać?"));
                EXPECT_EQ(r.messages()[0].caption, QStringLiteral("Pytanie"));
            }
        }
        // Yes saves the PESEL as typed.
        RecordingPresenter r({IDYES});
        EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Brak) << p.pesel;
    }
    // A PESEL wrong in itself gets its own question alone.
    TDaneDoSprawdzenia d = poprawne();
    d.Pesel = QStringLiteral("85040701231");
    d.DataUrodzenia = {1990, 1, 1};
    RecordingPresenter r({IDNO});
    QString k;
    EXPECT_EQ(SprawdzPracownika(d, k), PolePracownika::Pesel);
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_EQ(r.messages()[0].text,
              QStringLiteral("Błędny numer PESEL (nieprawidłowa suma kontrolna).\nCzy zapisać?"));
}

} // namespace
} // namespace qx::payroll
