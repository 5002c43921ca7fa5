// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/corrections.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "platform/db/connection.h"
#include "vat/entries/model.h"
#include "vat/list/operations.h"

namespace qx::vat {

namespace {

using qx::db::Params;

// The dependency kinds the pick asks about (the book's numbering).
constexpr int ZaleznoscZaliczki = 1;
constexpr int ZaleznoscRozrachunki = 2;

} // namespace

int ZnajdzDokumentPierwotny(qx::db::Connection& c, const KryteriaPierwotnego& k)
{
    const QString numer = k.Numer.trimmed();
    if (!k.Korekta || numer.isEmpty())
        return PierwotnyBrak;
    const bool zakup = k.Kierunek != 1;
    const QString kolumnaDaty = k.RodzajDaty == DataPierwotnego::Zapisu ? QStringLiteral("DATA_ZAPISU")
                                : zakup                                 ? QStringLiteral("DATA_ODBIORU_FAKTURY")
                                                                        : QStringLiteral("DATA_WYSTAWIENIA_FAKTURY");
    // The entry itself never corrects itself, even when its own number is
    // the one typed.
    QString sql = QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE KIERUNEK = :kierunek AND ID_FIRMY = :firma AND ")
                  + kolumnaDaty + QStringLiteral(" <= :data AND NR_DOKUMENTU = :numer AND ID <> :id");
    QVariantMap p{{QStringLiteral("kierunek"), zakup ? 2 : 1},
                  {QStringLiteral("firma"), k.IdFirmy},
                  {QStringLiteral("data"), k.Data},
                  {QStringLiteral("numer"), numer},
                  {QStringLiteral("id"), k.IdZapisu}};
    if (zakup) {
        sql += QStringLiteral(" AND ID_KONTRAHENTA = :kontrahent");
        p.insert(QStringLiteral("kontrahent"), k.IdKontrahenta);
    }
    sql += QStringLiteral(" ORDER BY ID LIMIT 2");
    qx::db::Result r = c.exec(sql, Params(p));
    if (r.eof())
        return PierwotnyNieZnaleziony;
    const int id = r.value(0).toInt();
    r.next();
    return r.eof() ? id : PierwotnyNiejednoznaczny;
}

KryteriaPierwotnego KryteriaPierwotnegoRejestru(const FormularzZapisuRejestru& f, int idZapisu, int idFirmy)
{
    KryteriaPierwotnego k;
    k.Korekta = f.Korekta;
    k.Numer = f.NumerPierwotnego;
    k.IdZapisu = idZapisu;
    k.IdFirmy = qAbs(idFirmy);
    k.Kierunek = f.Kierunek;
    k.RodzajDaty = DataPierwotnego::Dokumentu;
    k.Data = f.Kierunek == 1 ? f.DataWystawienia : f.DataOtrzymania;
    k.IdKontrahenta = f.IdKontrahenta;
    return k;
}

ParametryWyboruPierwotnego ParametryWyboruPierwotnegoRejestru(const FormularzZapisuRejestru& f, int idZapisu,
                                                              const QString& nipKontrahenta)
{
    ParametryWyboruPierwotnego p;
    p.NrRejestruVAT = f.PozycjaVAT() ? f.IdRejestruPozycji : f.Rejestr.Id;
    p.DataDokumentuKorygujacego = f.DataWystawienia;
    p.NIPKontrahenta = nipKontrahenta;
    p.IDBiezacegoZapisu = idZapisu;
    return p;
}

QString TekstBrakKontrahentaPierwotnego()
{
    return QStringLiteral("Przed wyborem dokumentu pierwotnego należy wybrać kontrahenta!");
}

QString TekstPierwotnyMaZaliczki()
{
    return QStringLiteral(" Dokument pierwotny posiada zaliczki. Należy przenieść te zaliczki do dokumentu "
                          "korygującego. Czy wykonać tę czynność ?");
}

QString TekstPierwotnyMaRozrachunki()
{
    return QStringLiteral(" Dokument pierwotny posiada rozrachunki. Należy powiązać te rozrachunki z dokumentem "
                          "korygującym. Czy wykonać tę czynność ?");
}

QString TekstOdmowaOdnotowana()
{
    return QStringLiteral("Odmowa została odnotowana w bazie programu.");
}

QString TekstBrakPierwotnegoZapisz()
{
    return QStringLiteral("Nie znaleziono dokumentu pierwotnego o takim numerze!\nCzy na pewno chcesz zapisać ?");
}

std::optional<QString> NumerDokumentuZapisu(qx::db::Connection& c, int idZapisu)
{
    qx::db::Result r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = :id"),
                              Params(QVariantMap{{QStringLiteral("id"), idZapisu}}));
    if (r.eof())
        return std::nullopt;
    return r.value(0).toString();
}

void ZaproponujPrzeniesieniaPierwotnego(
    qx::db::Connection& c, int idPierwotnego, int idZapisu,
    const std::function<int(qx::db::Connection&, int rodzaj, int id)>& sprawdz,
    const std::function<void(qx::db::Connection&, int rodzaj, int zZapisu, int naZapis)>& przenies,
    const std::function<bool(const QString& pytanie)>& pytaj, const std::function<void(const QString& informacja)>& informuj)
{
    const struct {
        int rodzaj;
        QString pytanie;
    } przeniesienia[] = {{ZaleznoscZaliczki, TekstPierwotnyMaZaliczki()},
                         {ZaleznoscRozrachunki, TekstPierwotnyMaRozrachunki()}};
    for (const auto& p : przeniesienia) {
        if (sprawdz(c, p.rodzaj, idPierwotnego) == 0)
            continue;
        if (pytaj && pytaj(p.pytanie))
            przenies(c, p.rodzaj, idPierwotnego, idZapisu);
        else if (informuj)
            informuj(TekstOdmowaOdnotowana());
    }
}

WynikWyboruPierwotnegoRejestru WybierzDokumentPierwotnyRejestru(qx::db::Connection& c, FormularzZapisuRejestru& f,
                                                                int idZapisu, const QString& nipKontrahenta,
                                                                const KrokiWyboruPierwotnegoRejestru& kroki)
{
    if (f.IdKontrahenta == 0)
        return WynikWyboruPierwotnegoRejestru::BrakKontrahenta;
    const int wybrany =
        kroki.Wybierz ? kroki.Wybierz(ParametryWyboruPierwotnegoRejestru(f, idZapisu, nipKontrahenta), f.IdPierwotnego)
                      : 0;
    if (wybrany == 0)
        return WynikWyboruPierwotnegoRejestru::Anulowano;
    const std::optional<QString> numer = NumerDokumentuZapisu(c, wybrany);
    if (!numer)
        return WynikWyboruPierwotnegoRejestru::BrakZapisu;
    f.IdPierwotnego = wybrany;
    f.NumerPierwotnego = *numer;

    const TUslugiKsiegiRejestru& u = UslugiKsiegiRejestru();
    if (!u.SprawdzZaleznoscZapisu || !u.PrzeniesPowiazaniaZapisu)
        throw EMessOut(NiedostepnaFunkcja);
    ZaproponujPrzeniesieniaPierwotnego(c, wybrany, idZapisu, u.SprawdzZaleznoscZapisu, u.PrzeniesPowiazaniaZapisu,
                                       kroki.Pytaj, kroki.Informuj);
    return WynikWyboruPierwotnegoRejestru::Wybrano;
}

int CzyMaNotyKorygujace(qx::db::Connection& c, int idZapisu)
{
    qx::db::Result r = c.exec(QStringLiteral("SELECT count(*) FROM RV_NOTY_KORYGUJACE WHERE ID_ZAPISU = :id"),
                              Params(QVariantMap{{QStringLiteral("id"), idZapisu}}));
    return !r.eof() && r.value(0).toLongLong() != 0 ? 1 : 0;
}

QList<NotaKorygujaca> NotyKorygujaceZapisu(qx::db::Connection& c, int idZapisu)
{
    QList<NotaKorygujaca> noty;
    qx::db::Result r = c.exec(QStringLiteral("SELECT ID, NUMER, DATA_WYSTAWIENIA FROM RV_NOTY_KORYGUJACE"
                                             " WHERE ID_ZAPISU = :id ORDER BY DATA_WYSTAWIENIA, ID"),
                              Params(QVariantMap{{QStringLiteral("id"), idZapisu}}));
    for (; !r.eof(); r.next())
        noty.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toDate()});
    return noty;
}

} // namespace qx::vat
