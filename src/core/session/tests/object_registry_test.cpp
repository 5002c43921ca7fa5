// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/object_registry.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct SpecRow {
    int typ;
    const char* tabela;
    const char* kolumna;
    int edok;
};

// Copied by hand from the registry's description, spread over the table.
const SpecRow kRows[] = {
    {1, "RV_udzialowiec", "id", -1},
    {3, "firma", "id_firmy", 13},
    {4, "RV_V_kontrahent", "id_kontrahenta", 8},
    {8, "rv_zapis", "id", 0},
    {102, "rv_zapis", "id", 0},
    {19, "RV_Samochod", "id", 16},
    {98, "RV_Deklaracja p", "id", 1},
    {36, "RV_dokument_finansowy df", "ID_Dokumentu_finansowego", 6},
    {39, "Kraje", "sym_kraju", -1},
    {46, "rachunek_pracownika", "id_rachunku", -1},
    {105, "rv_stawka_pd", "rok", -1},
    {59, "rv_wyposazenie", "id", 19},
    {908, "rv_dane_firmy", "id", -1},
    {112, "RV_V_ROZRACHUNKI", "z.id", -1},
    {113, "rv_rozrachunek r", "r.id", -1},
    {77, "RV_FAKTURY", "id", 3},
    {138, "RV_V_HISTORIA2", "id", -1},
    {136, "RULEN_PELTO", "id", -1},
};

TEST(ObjectRegistry, HoldsOneRowPerTypeInAscendingOrder)
{
    const auto& rows = qx::RejestrTypowObiektow();
    ASSERT_EQ(rows.size(), 116u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].Typ, rows[i].Typ) << "row " << i;
    for (const SpecRow& r : kRows) {
        const qx::bInfo* row = qx::ZnajdzBInfo(r.typ, false);
        ASSERT_NE(row, nullptr) << r.typ;
        EXPECT_EQ(row->Typ, r.typ);
        EXPECT_EQ(row->Tabela, QString::fromLatin1(r.tabela)) << r.typ;
        EXPECT_EQ(row->KolumnaID, QString::fromLatin1(r.kolumna)) << r.typ;
        EXPECT_EQ(row->RodzajEDokumentu, r.edok) << r.typ;
    }
}

TEST(ObjectRegistry, AddedTypeIsFoundWhileItsGuardLivesAndNeverShadowsTheRegistry)
{
    EXPECT_EQ(qx::ZnajdzBInfo(9001, false), nullptr);
    {
        qx::DodatkowyTypObiektu typ({9001, QStringLiteral("qxt_wiersze w"), QStringLiteral("w.id"), -1});
        const qx::bInfo* row = qx::ZnajdzBInfo(9001, false);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(qx::NazwaTabeli(*row), QStringLiteral("qxt_wiersze"));
        EXPECT_EQ(row->KolumnaID, QStringLiteral("w.id"));
        EXPECT_THROW(qx::DodatkowyTypObiektu({9001, QStringLiteral("qxt_inne"), QStringLiteral("id"), -1}),
                     std::invalid_argument);
        EXPECT_THROW(qx::DodatkowyTypObiektu({39, QStringLiteral("qxt_kraje"), QStringLiteral("id"), -1}),
                     std::invalid_argument);
        EXPECT_EQ(qx::NazwaTabeli(*qx::ZnajdzBInfo(39, false)), QStringLiteral("Kraje"));
        EXPECT_EQ(qx::RejestrTypowObiektow().size(), 116u);
    }
    EXPECT_EQ(qx::ZnajdzBInfo(9001, false), nullptr);
}

struct EDocCase {
    int typ;
    int edok;
};

class ObjectRegistryEDocuments : public ::testing::TestWithParam<EDocCase> {};

TEST_P(ObjectRegistryEDocuments, KindOfType)
{
    const qx::bInfo* row = qx::ZnajdzBInfo(GetParam().typ, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RodzajEDokumentu, GetParam().edok);
}

INSTANTIATE_TEST_SUITE_P(Types, ObjectRegistryEDocuments,
                         ::testing::Values(EDocCase{8, 0}, EDocCase{102, 0}, EDocCase{3, 13},
                                           EDocCase{4, 8}, EDocCase{103, -1}, EDocCase{45, 12}));

TEST(ObjectRegistry, RenumberingTypeIsOnFirmData)
{
    const qx::bInfo* row = qx::ZnajdzBInfo(908, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Tabela, QStringLiteral("rv_dane_firmy"));
    EXPECT_EQ(row->KolumnaID, QStringLiteral("id"));
}

TEST(ObjectRegistry, BareTableNameAndAlias)
{
    const qx::bInfo* historia = qx::ZnajdzBInfo(138, false);
    ASSERT_NE(historia, nullptr);
    EXPECT_EQ(historia->Tabela, QStringLiteral("RV_V_HISTORIA2"));
    EXPECT_EQ(qx::NazwaTabeli(*historia), QStringLiteral("RV_V_HISTORIA2"));
    EXPECT_EQ(qx::AliasTabeli(*historia), QString());

    const qx::bInfo* rozrachunek = qx::ZnajdzBInfo(113, false);
    ASSERT_NE(rozrachunek, nullptr);
    EXPECT_EQ(qx::NazwaTabeli(*rozrachunek), QStringLiteral("rv_rozrachunek"));
    EXPECT_EQ(qx::AliasTabeli(*rozrachunek), QStringLiteral("r"));

    const qx::bInfo* firma = qx::ZnajdzBInfo(3, false);
    EXPECT_EQ(qx::NazwaTabeli(*firma), QStringLiteral("firma"));
    EXPECT_EQ(qx::AliasTabeli(*firma), QString());
}

TEST(ObjectRegistry, UnknownTypeWithoutAskShowsNothing)
{
    qx::RecordingPresenter presenter;
    EXPECT_EQ(qx::ZnajdzBInfo(37, false), nullptr);
    EXPECT_TRUE(presenter.messages().isEmpty());
}

TEST(ObjectRegistry, UnknownTypeWithAskShowsTheMessage)
{
    qx::RecordingPresenter presenter({qx::IDOK});
    EXPECT_EQ(qx::ZnajdzBInfo(777, true), nullptr);
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages().at(0).text, QStringLiteral("Brak browsera ID = 777"));
    EXPECT_EQ(presenter.messages().at(0).caption, QStringLiteral("Błąd"));
    EXPECT_EQ(presenter.messages().at(0).flags, 17);
}

TEST(ObjectRegistry, KnownTypeWithAskShowsNothing)
{
    qx::RecordingPresenter presenter;
    EXPECT_NE(qx::ZnajdzBInfo(136, true), nullptr);
    EXPECT_TRUE(presenter.messages().isEmpty());
}

} // namespace
