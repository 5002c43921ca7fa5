// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/marks/entry_marks.h"
#include "book/art24d/art24d_rules.h"
#include "book/services/dependencies.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::book {
namespace {

// One read whose failure counts as no row.
std::optional<QVariantList> wiersz(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = c.exec(sql, qx::db::Params(wartosci));
        if (r.eof())
            return std::nullopt;
        QVariantList w;
        for (int i = 0; i < r.columnCount(); ++i)
            w << r.value(i);
        return w;
    } catch (const qx::db::DbError&) {
        return std::nullopt;
    }
}

} // namespace

Limit4000EUR CzyPrzekroczono4000EUR(qx::db::Connection& c, int idFirmy, int rokRoboczy, const QDate& dataZapisu,
                                    Currency kwota, const QString& tekstKolumny)
{
    Limit4000EUR l;
    // The firm's kind of records valid in the working year: a lump sum kept
    // as rental.
    const auto rodzaj = wiersz(c,
                               QStringLiteral("SELECT RV_ID_RODZAJU, RV_RYCZALT_JAKO_NAJEM FROM RV_HISTORIA_DZIALALNOSCI "
                                              "WHERE IDFIRMY = ? AND Rok <= ? ORDER BY Rok DESC, ID DESC LIMIT 1"),
                               {idFirmy, rokRoboczy});
    if (!rodzaj || rodzaj->value(0).toInt() != 3 || rodzaj->value(1).toInt() == 0)
        return l;
    const auto kurs = wiersz(c, QStringLiteral("SELECT KURS_EUR FROM RV_ST_WARTOSC WHERE ROK = ?"), {rokRoboczy});
    if (!kurs || kurs->value(0).isNull() || Currency::fromStored(kurs->value(0)) <= Currency())
        return l;
    l.Limit = Currency::fromStored(kurs->value(0)) * 4000;
    const int rok = dataZapisu.year();
    const auto suma = wiersz(c,
                             QStringLiteral("SELECT SUM(KWOTA_ZAPISU) FROM RV_ZAPIS WHERE ID_FIRMY = ? "
                                            "AND DATA_ZAPISU >= ? AND DATA_ZAPISU <= ?"),
                             {idFirmy, QDate(rok, 1, 1), QDate(rok, 12, 31)});
    l.SumaRoku = suma ? Currency::fromStored(suma->value(0)) : Currency();
    l.Przekroczono = kwota + l.SumaRoku > l.Limit && !tekstKolumny.contains(QStringLiteral("Wolny"));
    return l;
}

std::optional<QDate> PokazTerminWyksiegowania(const WarunkiTerminuWyksiegowania& w)
{
    const bool kolumnaKosztu =
        w.TekstKolumny.contains(QStringLiteral("10")) || w.TekstKolumny.contains(QStringLiteral("Zakup"));
    if (w.NieRozliczaj || w.TerminDni <= 0 || w.DoBufora || w.RodzajEwidencji != 1 || !kolumnaKosztu
        || !w.DataZapisu.isValid() || w.DataZapisu < QDate(2013, 1, 1) || w.Pozostalo <= Currency())
        return std::nullopt;
    return TerminWyksiegowania(w.DataZapisu, w.DataPlatnosci);
}

bool KwotaRoznaOdDowoduWewnetrznego(qx::db::Connection& c, int idDWRozliczajacego, int status, bool edycja,
                                    Currency kwota)
{
    if (idDWRozliczajacego == 0 || (status & 16) == 0 || !edycja)
        return false;
    const auto w = wiersz(c, QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ZAKSIEGOWANY = 1 AND ID = ?"),
                          {idDWRozliczajacego});
    if (!w)
        return false;
    const Currency grosz = Currency::fromGrosze(1);
    return Zaokraglij(kwota, grosz) != Zaokraglij(Currency::fromStored(w->value(0)), grosz);
}

std::array<Currency, 7> KolumnyWyksiegowania(qx::db::Connection& c, int idDowodu)
{
    std::array<Currency, 7> k{};
    const auto w = wiersz(c, QStringLiteral("exec RV_KolumnyWyksiegowujacego ?"), {idDowodu});
    if (!w)
        return k;
    for (int i = 0; i < 7; ++i)
        k[std::size_t(i)] = Currency::fromStored(w->value(i));
    return k;
}

void ZrodloArt89a::UstawIdVAT150(qx::db::Connection& c, int id)
{
    IdVAT150 = id;
    NrZrodlowego.clear();
    if (id == 0)
        return;
    if (const auto w = wiersz(c, QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = ?"), {id}))
        NrZrodlowego = w->value(0).toString();
    NieDotyczy = false;
}

QString ZrodloArt89a::KliknijNieDotyczy(qx::db::Connection& c, int idZapisu, bool zaznaczony)
{
    NieDotyczy = zaznaczony;
    if (!zaznaczony)
        return {};
    if (SprawdzZaleznoscZapisu(c, ZalKorekta89a, idZapisu) != 0) {
        NieDotyczy = false;
        return QStringLiteral("Nie można zmienić tego ustawienia, ponieważ w bazie znajdują się zapisy wyrejestrowujące "
                              "kwoty związane z tym dokumentem zgodnie z art 89A ustawy o VAT.\r\nUsuń najpierw te "
                              "zapisy a potem spróbuj ponownie.");
    }
    if (IdVAT150 != 0)
        UstawIdVAT150(c, 0);
    return {};
}

QString KomunikatBrakuKontrahentaArt89a()
{
    return QStringLiteral("Przed wyborem dokumentu należy wybrać kontrahenta!");
}

QString FiltrWyboruZrodlowego(const WarunekWyboruZrodla& w)
{
    // Program integers only: nothing typed reaches the text.
    QString f = QStringLiteral(" and KIERUNEK = %1 and ID_KONTRAHENTA = %2 and COALESCE(IDVAT150, 0) = 0 ")
                    .arg(w.Kierunek)
                    .arg(w.IdKontrahenta);
    if (w.IdZapisu != 0)
        f += QStringLiteral(" and ID <> %1").arg(w.IdZapisu);
    return f;
}

} // namespace qx::book
