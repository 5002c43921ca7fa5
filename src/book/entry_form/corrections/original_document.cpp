// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/corrections/original_document.h"
#include "book/entry_form/corrections/correction_notes.h"
#include "book/services/dependencies.h"
#include "platform/db/connection.h"

namespace qx::book {

using qx::db::Params;

bool StanKorekty::UstawKorekte(bool korekta)
{
    if (korekta == Korekta)
        return false;
    Korekta = korekta;
    return true;
}

bool StanKorekty::UstawIdPierwotnego(int id)
{
    const bool wolny = id == PierwotnyBrak || id == PierwotnyNieZnaleziony;
    if (id == IdPierwotnego && !wolny)
        return false;
    const bool zmiana = id != IdPierwotnego || wolny != numerEdytowalny_;
    IdPierwotnego = id;
    numerEdytowalny_ = wolny;
    return zmiana;
}

bool StanKorekty::UstawNumerPierwotnego(const QString& numer)
{
    const QString n = numer.left(DlugoscNumeruPierwotnego);
    if (n == NumerPierwotnego)
        return false;
    NumerPierwotnego = n;
    return true;
}

void StanKorekty::Wyczysc()
{
    UstawIdPierwotnego(PierwotnyBrak);
    UstawNumerPierwotnego(QString());
}

void StanKorekty::Resetuj()
{
    *this = StanKorekty();
}

int ZnajdzDokumentPierwotny(qx::db::Connection& c, const KontekstKorekty& k, const StanKorekty& s)
{
    const QString numer = s.PobierzNumerPierwotnego().trimmed();
    if (!s.CzyKorekta() || numer.isEmpty())
        return PierwotnyBrak;
    const bool zakup = k.Kierunek != 1;
    // The entry itself never corrects itself, even when its own number is
    // the one typed.
    QString sql = QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE KIERUNEK = :kierunek AND ID_FIRMY = :firma"
                                 " AND DATA_ZAPISU <= :data AND NR_DOKUMENTU = :numer AND ID <> :id");
    QVariantMap p{{QStringLiteral("kierunek"), zakup ? 2 : 1},
                  {QStringLiteral("firma"), k.IdFirmy},
                  {QStringLiteral("data"), k.DataZapisu},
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

namespace {

// The part the pick of a corrected entry and of advances share.
WarunekWyboruZapisu warunekKierunkuIKontrahenta(const KontekstKorekty& k)
{
    WarunekWyboruZapisu w;
    w.Sql = QStringLiteral(" and DATA_ZAPISU <= :wybor_data and KIERUNEK = :wybor_kierunek"
                           " and ID_KONTRAHENTA = :wybor_kontrahent");
    w.Parametry = {{QStringLiteral("wybor_data"), k.DataZapisu},
                   {QStringLiteral("wybor_kierunek"), k.Kierunek},
                   {QStringLiteral("wybor_kontrahent"), k.IdKontrahenta}};
    return w;
}

void bezZapisu(WarunekWyboruZapisu& w, const KontekstKorekty& k)
{
    if (!k.Edycja)
        return;
    w.Sql += QStringLiteral(" and ID <> :wybor_id");
    w.Parametry.insert(QStringLiteral("wybor_id"), k.IdZapisu);
}

} // namespace

WarunekWyboruZapisu WarunekWyboruPierwotnego(const KontekstKorekty& k)
{
    WarunekWyboruZapisu w = warunekKierunkuIKontrahenta(k);
    bezZapisu(w, k);
    return w;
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

WynikWyboruPierwotnego WybierzDokumentPierwotny(qx::db::Connection& c, const KontekstKorekty& k, StanKorekty& s,
                                                const KrokiWyboruPierwotnego& kroki)
{
    if (k.IdKontrahenta == 0)
        return WynikWyboruPierwotnego::BrakKontrahenta;
    const int wybrany = kroki.Wybierz ? kroki.Wybierz(WarunekWyboruPierwotnego(k), s.PobierzIdPierwotnego()) : 0;
    if (wybrany == 0)
        return WynikWyboruPierwotnego::Anulowano;
    qx::db::Result r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = :id"),
                              Params(QVariantMap{{QStringLiteral("id"), wybrany}}));
    if (r.eof())
        return WynikWyboruPierwotnego::BrakZapisu;
    s.UstawNumerPierwotnego(r.value(0).toString());
    s.UstawIdPierwotnego(wybrany);

    const struct {
        int rodzaj;
        QString pytanie;
    } przeniesienia[] = {{ZalFakturaKoncowaZaliczki, TekstPierwotnyMaZaliczki()},
                         {ZalRozliczenieDokumentem, TekstPierwotnyMaRozrachunki()}};
    for (const auto& p : przeniesienia) {
        if (SprawdzZaleznoscZapisu(c, p.rodzaj, wybrany) == 0)
            continue;
        if (kroki.Pytaj && kroki.Pytaj(p.pytanie))
            PrzeniesPowiazaniaZapisu(c, p.rodzaj, wybrany, k.IdZapisu);
        else if (kroki.Informuj)
            kroki.Informuj(TekstOdmowaOdnotowana());
    }
    return WynikWyboruPierwotnego::Wybrano;
}

int RodzajEDokumentowZapisu(int kierunek)
{
    return kierunek == 1 ? 3 : 4;
}

bool CzySaNotyKorygujace(qx::db::Connection& c, int idZapisu)
{
    qx::db::Result r = c.exec(QStringLiteral("SELECT count(*) FROM RV_NOTY_KORYGUJACE WHERE ID_ZAPISU = :id"),
                              Params(QVariantMap{{QStringLiteral("id"), idZapisu}}));
    return !r.eof() && r.value(0).toLongLong() != 0;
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

} // namespace qx::book
