// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/currencies_countries.h"
#include "platform/db/connection.h"
#include <QList>

namespace qx::dictionaries {

namespace {
// Packs currency and country symbols into integer keys and back, and checks the currency and
// country cards before they are saved. The checks run from the cheapest to those that query the
// database, and the first failure is returned with its message. For an edited card they also
// compare the stored row with the values the card loaded, so that another user's change is
// noticed. Nothing here writes to the database.
constexpr int BityZnaku = 21;
// The low 21 bits, enough for the highest Unicode code point, 0x10FFFF.
constexpr qint64 MaskaZnaku = (qint64(1) << BityZnaku) - 1;
}

// Three code points of 21 bits fill 63 bits, so the key is never negative, and with the first
// character highest, keys sort by code point. "PL" gives 80 << 42 | 76 << 21 = 351843880271872.
// Characters past the third are dropped, so "EURO" and "EUR" share a key.
qint64 KluczSymbolu(const QString& symbol)
{
    const QList<uint> znaki = symbol.toUcs4();
    qint64 klucz = 0;
    for (int i = 0; i < 3; ++i) {
        const qint64 znak = i < znaki.size() ? qint64(znaki.at(i)) & MaskaZnaku : 0;
        klucz = (klucz << BityZnaku) | znak;
    }
    return klucz;
}

// Reads from the highest group down and stops at the first zero, the padding of a short symbol;
// key 0 gives an empty string.
QString SymbolKlucza(qint64 klucz)
{
    QString symbol;
    for (int i = 2; i >= 0; --i) {
        const auto znak = char32_t((klucz >> (i * BityZnaku)) & MaskaZnaku);
        if (znak == 0)
            break;
        symbol += QString::fromUcs4(&znak, 1);
    }
    return symbol;
}

SprawdzenieKarty SprawdzWalute(qx::db::Connection& c, const KartaSymbolu& karta)
{
    SprawdzenieKarty w;
    if (karta.symbol.isEmpty()) {
        w = {SprawdzenieKarty::Blad, QStringLiteral("Podaj symbol waluty"), 0, {}, {}};
        return w;
    }
    if (karta.kraj.isEmpty()) {
        w = {SprawdzenieKarty::Blad, QStringLiteral("Wybierz kraj"), 1, {}, {}};
        return w;
    }
    // Looked up only when the symbol differs from the loaded one, since an unchanged symbol would
    // find the card's own row.
    if (karta.symbol != karta.wczytanySymbol
        && !c.exec(QStringLiteral("select sym_waluty from waluty where sym_waluty = :s"),
                   QVariantMap{{QStringLiteral("s"), karta.symbol}})
                .eof()) {
        w = {SprawdzenieKarty::Blad, QStringLiteral("Podany symbol waluty już istnieje."), 0, {}, {}};
        return w;
    }
    if (karta.edycja) {
        // The row is sought by the loaded symbol, because the card may already hold a new one that
        // is not stored yet.
        auto r = c.exec(QStringLiteral("select sym_kraju, nazwa from waluty where sym_waluty = :s"),
                        QVariantMap{{QStringLiteral("s"), karta.wczytanySymbol}});
        if (r.eof()) {
            w = {SprawdzenieKarty::Blad,
                 QStringLiteral("Ta waluta została usunięta lub zmieniono jej symbol !"), 0, {}, {}};
            return w;
        }
        const QString kraj = r.value(0).toString().trimmed();
        const QString nazwa = r.value(1).toString().trimmed();
        // The stored values were trimmed, so the loaded ones must be trimmed too, or padding would
        // count as a change. The fresh name and country go back with the question for the card to
        // load.
        if (nazwa != karta.wczytanaNazwa || kraj != karta.wczytanyKraj) {
            w = {SprawdzenieKarty::Zmienione,
                 QStringLiteral("Dane waluty zostały zmienione ! Czy chcesz załadować nowe dane ?"), 0, nazwa,
                 kraj};
            return w;
        }
    }
    return w;
}

// Takes the same steps as SprawdzWalute, but a country card has no country to choose, so only the
// name is compared.
SprawdzenieKarty SprawdzKraj(qx::db::Connection& c, const KartaSymbolu& karta)
{
    SprawdzenieKarty w;
    if (karta.symbol.isEmpty()) {
        w = {SprawdzenieKarty::Blad, QStringLiteral("Podaj symbol kraju"), 0, {}, {}};
        return w;
    }
    if (karta.symbol != karta.wczytanySymbol
        && !c.exec(QStringLiteral("select sym_kraju from kraje where sym_kraju = :s"),
                   QVariantMap{{QStringLiteral("s"), karta.symbol}})
                .eof()) {
        w = {SprawdzenieKarty::Blad, QStringLiteral("Kraj o takim symbolu został już wpisany"), 0, {}, {}};
        return w;
    }
    if (karta.edycja) {
        auto r = c.exec(QStringLiteral("select nazwa from kraje where sym_kraju = :s"),
                        QVariantMap{{QStringLiteral("s"), karta.wczytanySymbol}});
        if (r.eof()) {
            w = {SprawdzenieKarty::Blad,
                 QStringLiteral("Ten kraj został usunięty lub zmieniono jego symbol !"), 0, {}, {}};
            return w;
        }
        const QString nazwa = r.value(0).toString().trimmed();
        if (nazwa != karta.wczytanaNazwa) {
            w = {SprawdzenieKarty::Zmienione,
                 QStringLiteral("Dane kraju zostały zmienione ! Czy chcesz załadować nowe dane ?"), 0, nazwa, {}};
            return w;
        }
    }
    return w;
}

// Offers "PL" only when that country exists in kraje, so a new card never starts with a symbol
// missing from the table.
QString DomyslnyKrajWaluty(qx::db::Connection& c)
{
    return c.exec(QStringLiteral("select sym_kraju from kraje where sym_kraju = 'PL'")).eof() ? QString()
                                                                                            : QStringLiteral("PL");
}

} // namespace qx::dictionaries
