// SPDX-License-Identifier: GPL-3.0-or-later
// The firm choice's "Popraw" in the program as main() runs it, logged in
// through the login dialog on each engine: the firm card opens on the
// record operation's own connection, which the session's login opened.
#include "app/program.h"
#include "core/messages/recording_presenter.h"
#include "firms_ui/firm_card.h"
#include "firms_ui/firm_list_window.h"
#include "framework/grid/db_grid.h"
#include "program_driver.h"
#include "support/program_database.h"

#include <gtest/gtest.h>

namespace qx::test {
namespace {

using firms_ui::TFFirma;
using firms_ui::TFFirmaB;

class FirmListEditOnEngine : public ::testing::TestWithParam<db::Engine> {};

// The modal window of the class, once it shows and is ready, gets the step.
template <class T>
Krok gdy(std::function<bool(T*)> gotowe, std::function<void(T*)> krok)
{
    return [=] {
        auto* okno = modalne<T>();
        if (!okno || !okno->isVisible() || !gotowe(okno))
            return false;
        QTimer::singleShot(0, okno, [okno, krok] { krok(okno); });
        return true;
    };
}

TEST_P(FirmListEditOnEngine, TheFirmChoicesEditOpensTheCardOfTheChosenFirm)
{
    std::unique_ptr<TestDatabase> baza = createProgramDatabase(GetParam());
    ASSERT_TRUE(baza);
    baza->db().connection(db::LogicalConnection::Edit)
        .exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, PELTO, PLATNIK_VAT, RV_MIESIAC_AKTUALNY, "
                             "RV_TRYB_NUMERACJI) VALUES (7, 'Alfa', 'Alfa Jan Nowak', 1, 0, '2024-03-01', 2)"));
    const db::ConnectionProfile profil = baza->profile();
    Srodowisko srodowisko;
    RecordingPresenter komunikaty;
    QString login;
    QString tytulKarty;
    qint64 idKarty = 0;

    Kierowca k;
    k.kroki << (profil.engine == db::Engine::SQLite
                    ? zaloguj(profil.sqlitePath, QStringLiteral("Marek"), QString())
                    : zalogujNaSerwer(profil, baza->options().password, QStringLiteral("Marek"), QString()))
            << administrator(QStringLiteral("Marek"), &login) << polaczono()
            << zrob([] { FMain->WybierzFirme(); })
            << gdy<TFFirmaB>([](TFFirmaB* l) { return l->DBGrid->CurrentId() == 7; },
                             [](TFFirmaB* l) { l->BUpdate->click(); })
            << gdy<TFFirma>([](TFFirma*) { return true; },
                            [&](TFFirma* f) {
                                tytulKarty = f->windowTitle();
                                idKarty = f->PobierzIdObiektu();
                                f->BAnuluj->click();
                            })
            << gdy<TFFirmaB>([](TFFirmaB*) { return true; }, [](TFFirmaB* l) { l->reject(); })
            << zrob([] { FMain->close(); }) << potwierdzZamkniecie();
    uruchomZeSkryptem(k, 90);
    EXPECT_EQ(idKarty, 7);
    EXPECT_FALSE(tytulKarty.isEmpty());
    for (const RecordedMessage& m : komunikaty.messages())
        ADD_FAILURE() << "komunikat: " << m.caption.toStdString() << ": " << m.text.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Db, FirmListEditOnEngine, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
