// SPDX-License-Identifier: GPL-3.0-or-later
// How parameters travel to the window created next, and when they go.
#include "framework/forms/formatka.h"
#include "framework/parameter_list.h"
#include "test_forms.h"

#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace qx {
namespace {

// Follows named parameters from the moment they are added until they are dropped. Added parameters
// wait for the next window, whose constructor takes them under its own new number; after that they
// are read by that number, or through the window. Closing the window drops or keeps them,
// depending on the modal result and the repeat button. The list and the window counter are shared
// by all tests, so counts and numbers are compared with earlier readings and not with constants.
const QString kKontekst = QStringLiteral("Kontekst");

TEST(ParameterLifetime, WindowReadsWhatWasAddedJustBeforeIt)
{
    TListaParametrow::Dodaj(kKontekst, QStringLiteral("Obywatelstwo"));
    TFFormatka okno;
    EXPECT_EQ(okno.PobierzParametr(kKontekst).toString(), QStringLiteral("Obywatelstwo"));
    // Right after the constructor context 0 is this window...
    EXPECT_EQ(TListaParametrow::Pobierz(kKontekst, 0).toString(), QStringLiteral("Obywatelstwo"));
    // ...and once a later window exists, that one.
    TListaParametrow::Dodaj(kKontekst, QStringLiteral("Verta"));
    TFFormatka pozniejsze;
    EXPECT_EQ(TListaParametrow::Pobierz(kKontekst, 0).toString(), QStringLiteral("Verta"));
    EXPECT_EQ(okno.PobierzParametr(kKontekst).toString(), QStringLiteral("Obywatelstwo"));
}

TEST(ParameterLifetime, SecondValueOfTheSameNameWins)
{
    TListaParametrow::Dodaj(kKontekst, QStringLiteral("Kontekst"));
    TListaParametrow::Dodaj(kKontekst, QStringLiteral("NoButtons"));
    TFFormatka okno;
    EXPECT_EQ(okno.PobierzParametr(kKontekst).toString(), QStringLiteral("NoButtons"));
}

TEST(ParameterLifetime, NamesAreCaseSensitive)
{
    TListaParametrow::Dodaj(kKontekst, QStringLiteral("TylkoPelto"));
    TFFormatka okno;
    EXPECT_FALSE(okno.PobierzParametr(QStringLiteral("kontekst")).isValid());
}

TEST(ParameterLifetime, ADialogCreatedInBetweenTakesAndDropsThem)
{
    TListaParametrow::Dodaj(kKontekst, QStringLiteral("AdresBiura"));
    // Counted after the addition, so it includes the one parameter that is expected to go.
    const int before = TListaParametrow::Liczba();
    {
        TFFormatka komunikat;   // a message dialog the opener showed first
        EXPECT_EQ(komunikat.PobierzParametr(kKontekst).toString(), QStringLiteral("AdresBiura"));
        test::runModal(komunikat, [&] { komunikat.done(mrOk); });
    }
    EXPECT_EQ(TListaParametrow::Liczba(), before - 1);
    // The dialog took the parameter when it was constructed and dropped it on closing, so nothing
    // is left for the window it was meant for.
    TFFormatka zamierzone;
    EXPECT_FALSE(zamierzone.PobierzParametr(kKontekst).isValid());
}

TEST(ParameterLifetime, ClosingResultDecidesWhetherTheyStay)
{
    struct Row {
        int result;
        bool repeatDown;
        bool kept;
    };
    // mrCancel drops the parameters even with the repeat button down, mrOk keeps them only when it
    // is down, and mrYes and mrNo keep them with it up.
    for (const Row row : {Row{mrCancel, false, false}, Row{mrCancel, true, false},
                          Row{mrOk, false, false}, Row{mrOk, true, true}, Row{mrYes, false, true},
                          Row{mrNo, false, true}}) {
        SCOPED_TRACE(std::to_string(row.result) + (row.repeatDown ? " down" : " up"));
        TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), 12);
        auto okno = std::make_unique<TFFormatka>();
        // Noted now, because the list is asked only after the window has been destroyed.
        const int numer = okno->NumerFormatki;
        okno->BPrzywolajFormatke->setChecked(row.repeatDown);
        test::runModal(*okno, [&] { okno->done(row.result); });
        okno.reset();
        EXPECT_EQ(TListaParametrow::Pobierz(QStringLiteral("IDFirmy"), numer).isValid(), row.kept);
        // Rows that keep the parameter would otherwise leave it in the shared list.
        TListaParametrow::UsunKontekst(numer);
    }
}

TEST(ParameterLifetime, PointerParameters)
{
    int asset = 5;
    TListaParametrow::DodajObiekt(QStringLiteral("Srodek"), &asset);
    TFFormatka okno;
    EXPECT_EQ(TListaParametrow::PobierzObiekt(QStringLiteral("Srodek"), okno.NumerFormatki), &asset);
    // Pointers and values are looked up separately: the same name gives no value here, and an
    // unknown pointer name gives nullptr.
    EXPECT_FALSE(okno.PobierzParametr(QStringLiteral("Srodek")).isValid());
    EXPECT_EQ(TListaParametrow::PobierzObiekt(QStringLiteral("Inny"), okno.NumerFormatki), nullptr);
}

TEST(ParameterLifetime, EveryWindowTakesANewNumber)
{
    TFFormatka a;
    TFFormatka b;
    EXPECT_EQ(b.NumerFormatki, a.NumerFormatki + 1);
    // The counter holds the number given out last, not the next free one.
    EXPECT_EQ(LicznikFormatek, b.NumerFormatki);
}

} // namespace
} // namespace qx
