// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>
#include <span>

// The per-firm configuration of booking the warehouse program's trade
// documents: a business event per kind of document, the target registers
// and the options, kept in the firm's RV_DANE_FIRMY row.
namespace qx::db {
class Connection;
}

namespace qx::exchange {

// A kind of trade document: its slot (the index of every per-kind table),
// its code, its group's caption and whether it is a sale.
struct RodzajDokumentuVerta {
    int Slot;
    const char* Kod;
    const char* Podpis;
    bool Sprzedaz;
};
std::span<const RodzajDokumentuVerta> RodzajeDokumentowVerta();

inline constexpr int LiczbaSlotow = 30;
// The register slots: primary and correcting sales, primary and correcting
// purchases.
enum { RejestrSprzedazyPierwotne, RejestrSprzedazyKorygujace, RejestrZakupuPierwotne, RejestrZakupuKorygujace };

struct TKonfiguracjaImportu {
    bool Wczytana = false;
    std::array<int, LiczbaSlotow> Zdarzenie{};
    std::array<int, LiczbaSlotow> Kolumna{};
    std::array<int, LiczbaSlotow> Odliczenie{};
    std::array<QString, LiczbaSlotow> Opis;
    bool SprzedazNieDoKsiegi = false;
    bool SprzedazDoRejestrow = false;
    bool ZakupyDoRejestrow = false;
    // -1 in the primary sales register: the firm has no configuration row.
    std::array<int, 4> Rejestr{};
    QString Klasyfikacja;
    int IdGrupy = 0;
    int IdKlasyfikacji = 0;
    bool FormatkaPojedynczy = false;
    bool FormatkaWiele = false;
    bool RozliczeniePodlegaja = false;
};

// The configuration as the booking reads it: the per-kind events not for a
// lump-sum firm, the sales registers only for a VAT payer that sends sales
// to them, the purchase registers only when purchases go to them.
TKonfiguracjaImportu WczytajKonfiguracje(qx::db::Connection& c, int firma, bool ryczalt, bool platnikVAT);

// The options as the configuration form edits them (every column as
// stored).
TKonfiguracjaImportu WczytajUstawienia(qx::db::Connection& c, int firma);
void ZapiszUstawienia(qx::db::Connection& c, int firma, const TKonfiguracjaImportu& k);

// 0 complete, 1 missing (no row), 2 incomplete: the sales registers of a
// VAT payer that sends sales to them, and, but for a lump-sum firm, every
// kind's event.
int SprawdzKonfiguracje(const TKonfiguracjaImportu& k, bool ryczalt, bool platnikVAT);

// The first register missing for a target that is ticked: its message, or
// an empty text.
QString BrakujacyRejestr(const TKonfiguracjaImportu& k);

// The VAT register list's filter of the register slot.
QString FiltrRejestru(int slot);

// The schema of step 1800: the connection's columns, the options and the
// configuration view.
QString SkryptKonfiguracjiImportu();

} // namespace qx::exchange
