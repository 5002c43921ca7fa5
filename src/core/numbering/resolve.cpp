// SPDX-License-Identifier: GPL-3.0-or-later
// The question of a taken number and the loop that draws until it is settled.
#include "core/data/scoped.h"
#include "core/numbering/numbering.h"
#include <optional>
#include <utility>

namespace qx {

namespace {

TPokazPytanieNumeracji& pokazInformacje()
{
    static TPokazPytanieNumeracji pokaz;
    return pokaz;
}

int zapytaj(const TPytanieNumeracji& pytanie)
{
    const TPokazPytanieNumeracji& pokaz = pokazInformacje();
    return pokaz ? pokaz(pytanie) : WynikB1;
}

} // namespace

TPokazPytanieNumeracji UstawPokazInformacjeNumeracji(TPokazPytanieNumeracji pokaz)
{
    return std::exchange(pokazInformacje(), std::move(pokaz));
}

TPytanieNumeracji PytanieODuplikat(const QString& numer)
{
    TPytanieNumeracji p;
    p.Podpis = QStringLiteral("Decyzja");
    p.Naglowek = QStringLiteral("Problem z nadaniem numeru");
    p.Tekst = QStringLiteral("Dokument o numerze : ") + numer + QStringLiteral(" już istnieje w systemie.");
    p.B1 = QStringLiteral("&Nie zapisuj");
    p.B2 = QStringLiteral("&Zapisz");
    p.B3 = QStringLiteral("&Weź następny numer");
    p.B4 = QStringLiteral("Weź &pierwszy wolny");
    p.Fokus = 1;
    return p;
}

TDecyzjaNumeru DecyzjaZOdpowiedzi(int wynik)
{
    switch (wynik) {
    case WynikB1: return TDecyzjaNumeru::NieZapisuj;
    case WynikB2: return TDecyzjaNumeru::Zapisz;
    case WynikB4: return TDecyzjaNumeru::PierwszyWolny;
    default: return TDecyzjaNumeru::NastepnyNumer;
    }
}

bool RozstrzygnijDuplikatNumeru(TDataM& dm, int idRekordu, int typLicznika, const QString& szablon,
                                const QDate& dataDokumentu, QString& numer)
{
    std::optional<TWaitCursor> klepsydra;   // while the first free number is sought
    for (;;) {
        const QString nowy = PobierzKolejnyNumer(dm, typLicznika, szablon, dataDokumentu);
        if (!NumerIstnieje(dm, idRekordu, typLicznika, nowy, dataDokumentu)) {
            numer = nowy;
            return true;
        }
        if (klepsydra) {
            if (!nowy.isEmpty())
                continue;
            // Drawing again never frees the empty number of an invalid
            // template: the search ends and the user is asked again.
            klepsydra.reset();
        }
        switch (DecyzjaZOdpowiedzi(zapytaj(PytanieODuplikat(nowy)))) {
        case TDecyzjaNumeru::NieZapisuj:
            numer = nowy;
            return false;
        case TDecyzjaNumeru::Zapisz:
            numer = nowy;
            return true;
        case TDecyzjaNumeru::PierwszyWolny:
            if (!klepsydra)
                klepsydra.emplace();
            break;
        case TDecyzjaNumeru::NastepnyNumer:
            break;
        }
    }
}

} // namespace qx
