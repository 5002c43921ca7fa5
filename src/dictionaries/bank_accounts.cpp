// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/bank_accounts.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "platform/db/connection.h"
#include <QRegularExpression>
#include <QStringList>

namespace qx {

// Builds the SQL, parameters and checks for bank accounts of several kinds of owner, driven by one
// table that holds the names specific to each kind. SprawdzRachunek checks a record,
// WstawienieRachunku or ZmianaRachunku gives the statement, and UstawParametryRachunku fills its
// parameters; all of them must agree on the parameter names, which come from the same helpers.
// ZbudujListeRachunkow turns a short text, a kind letter followed by the owner, into the pieces of
// a list query. UsunRachunki deletes accounts and clears the references to them in one
// transaction.
int TypWlascicielaRachunku = 0;
int IdWlascicielaRachunku = 0;
QString ParametrListy;

} // namespace qx

namespace qx::dictionaries {

namespace {

// The two date columns and the flag column of a row are set together or null together. Other code
// tests dataOd alone and then uses all three, so a new row must keep to this.
constexpr RodzajRachunku kRodzaje[] = {
    {TypRachunkuFirmy, 'F', "RACHUNEK_FIRMY", "ID_FIRMY", "Rachunki Firmy", "RV_DATA_OD", "RV_DATA_DO",
     "RV_ZWROT_PODATKU", true, true},
    {TypRachunkuKontrahenta, 'K', "RACHUNEK_KONTRAHENTA", "ID_KONTRAHENTA", "Rachunki Kontrahenta", nullptr,
     nullptr, nullptr, false, false},
    {TypRachunkuUdzialowca, 'W', "RV_RACHUNEK_UDZIALOWCA", "ID_UDZIALOWCA", "Rachunki Udziałowca", "DATA_OD",
     "DATA_DO", "OSOBISTY", true, true},
    {TypRachunkuUrzedu, 'U', "RACHUNEK_URZEDU", "ID_URZEDU", "Rachunki Urzędu", nullptr, nullptr, nullptr, false,
     false},
    {TypRachunkuPracownika, 'P', "RACHUNEK_PRACOWNIKA", "ID_PRACOWNIKA", "Rachunki Pracownika", "RV_DATA_OD",
     "RV_DATA_DO", "RV_OSOBISTY", true, false},
};

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The parameter of a column as the card's commands name it.
QString parametr(const RodzajRachunku& r, const char* kolumna)
{
    const QString k = L(kolumna);
    // The same column can have a different parameter name by kind: RV_DATA_OD gives parDATA_OD for
    // a company and parRV_DATA_OD for an employee. For a kind without dates L(nullptr) is a null
    // string, which no real column name equals, so the date tests fail as they should.
    if (k == L(r.dataOd))
        return r.typ == TypRachunkuPracownika ? QStringLiteral("parRV_DATA_OD") : QStringLiteral("parDATA_OD");
    if (k == L(r.dataDo))
        return r.typ == TypRachunkuPracownika ? QStringLiteral("parRV_DATA_DO") : QStringLiteral("parDATA_DO");
    if (r.zwrot && k == L(r.zwrot))
        return r.typ == TypRachunkuFirmy ? QStringLiteral("parRV_ZWROT_PODATKU") : QStringLiteral("parOSOBISTY");
    return QStringLiteral("par") + k;
}

// The columns that insert and update have in common, so both write the same fields. The owner key,
// AKTYWNY and KOD_RACHUNKU are added by the statement builders themselves.
QStringList kolumnyDane(const RodzajRachunku& r)
{
    QStringList k{QStringLiteral("ID_BANKU"), QStringLiteral("SYM_WALUTY"), QStringLiteral("NUMER_RACHUNKU"),
                  QStringLiteral("NAZWA"), QStringLiteral("LK")};
    if (r.dataOd)
        k << L(r.dataOd) << L(r.dataDo) << L(r.zwrot);
    if (r.wspolwlasciciel)
        k << QStringLiteral("RV_WSPOLWLASCICIEL");
    return k;
}

QString parametrKolumny(const RodzajRachunku& r, const QString& kolumna)
{
    if (kolumna == QLatin1String("RV_WSPOLWLASCICIEL"))
        return QStringLiteral("parWSPOLWLASCICIEL");
    // The temporary byte array lives to the end of the full expression, so the pointer is valid
    // for the whole call.
    return parametr(r, kolumna.toLatin1().constData());
}

// At most nine digits with an optional minus, so the largest value is 999999999. That fits an int,
// and the later toInt calls cannot overflow.
const QRegularExpression& liczbaCala()
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,9}$"));
    return re;
}

// Marked noreturn, so callers use it as a guard and the code after it may rely on the tested
// condition.
[[noreturn]] void zlyParametr()
{
    throw Exception(QStringLiteral("Niepoprawne parametry listy rachunków."));
}

} // namespace

// The pointer leads into the static table, so it stays valid and is not to be freed. An unknown
// type gives null.
const RodzajRachunku* ZnajdzRodzajRachunku(int typ)
{
    for (const RodzajRachunku& r : kRodzaje)
        if (r.typ == typ)
            return &r;
    return nullptr;
}

// The comparison is case-sensitive: 'F' finds the company row, 'f' gives null.
const RodzajRachunku* RodzajRachunkuLitery(QChar litera)
{
    for (const RodzajRachunku& r : kRodzaje)
        if (litera == QLatin1Char(r.litera))
            return &r;
    return nullptr;
}

// Cuts at the first hyphen only: "1020-55-7" gives "1020" and "55-7". Without a hyphen the whole
// text becomes the second part and the bank part is empty, a state SprawdzRachunek refuses.
NumerRachunku RozbijNumerRachunku(const QString& zapisany)
{
    const QString numer = zapisany.trimmed();
    const qsizetype myslnik = numer.indexOf(u'-');
    if (myslnik < 0)
        return {QString(), numer};
    return {numer.left(myslnik), numer.mid(myslnik + 1)};
}

// Undoes RozbijNumerRachunku for a number that has a hyphen, since the first hyphen is the one the
// split removed.
QString ZlozNumerRachunku(const QString& czescBanku, const QString& reszta)
{
    return czescBanku + u'-' + reszta;
}

// Keeps ASCII digits only, so digits of other scripts are dropped as well: "12-34 5" gives
// "12345".
QString TylkoCyfry(const QString& tekst)
{
    QString cyfry;
    for (QChar z : tekst)
        if (z >= u'0' && z <= u'9')
            cyfry += z;
    return cyfry;
}

// Gives nullopt when no bank has the number. The values are read by position, so the order of the
// selected columns must match the fields of Bank.
std::optional<Bank> BankPoNumerze(qx::db::Connection& c, const QString& numer)
{
    auto r = c.exec(QStringLiteral("select id_banku, nazwa, numer_banku from banki where numer_banku = :n"),
                    QVariantMap{{QStringLiteral("n"), numer}});
    if (r.eof())
        return std::nullopt;
    return Bank{r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed()};
}

std::optional<Bank> BankPoId(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("select id_banku, nazwa, numer_banku from banki where id_banku = :n"),
                    QVariantMap{{QStringLiteral("n"), id}});
    if (r.eof())
        return std::nullopt;
    return Bank{r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed()};
}

// Proposes PLN only if the currency table has it. The empty string returned otherwise is what
// SprawdzRachunek reports as a missing currency.
QString DomyslnaWalutaRachunku(qx::db::Connection& c)
{
    return c.exec(QStringLiteral("select sym_waluty from waluty where sym_waluty = 'PLN'")).eof()
               ? QString()
               : QStringLiteral("PLN");
}

// Reports the first failure together with the field it concerns, testing dates, then the number,
// then the currency; nullopt means the record passed.
std::optional<BladRachunku> SprawdzRachunek(DaneRachunku& d)
{
    const RodzajRachunku* r = ZnajdzRodzajRachunku(d.typ);
    // The dates count only for a kind that has them and when the end date is switched on. Equal
    // dates pass, which makes a one-day account valid.
    if (r && r->dataOd && d.zDataDo && d.doDnia < d.od)
        return BladRachunku{BladRachunku::DoDnia,
                            QStringLiteral("Data w polu 'Do dnia' nie może być mniejsza od daty 'Od dnia' !")};
    if (d.czescBanku.isEmpty() || d.reszta.isEmpty())
        return BladRachunku{d.czescBanku.isEmpty() ? BladRachunku::CzescBanku : BladRachunku::Reszta,
                            QStringLiteral("Podaj pełny numer rachunku")};
    if (d.waluta.isEmpty())
        return BladRachunku{BladRachunku::Waluta, QStringLiteral("Podaj symbol waluty")};
    // The record is changed only after every check has passed, so a refused one comes back as it
    // was given.
    if (d.opis.isEmpty())
        d.opis = d.reszta;
    return std::nullopt;
}

// The two lists grow in step, since entry n of one is the value for entry n of the other. For a
// contractor this makes seven columns: the owner key, the five common ones and AKTYWNY. The
// statement returns the id of the new row.
QString WstawienieRachunku(const RodzajRachunku& r)
{
    QStringList kolumny{L(r.kluczWlasciciela)};
    QStringList wartosci{QStringLiteral(":par") + L(r.kluczWlasciciela)};
    for (const QString& k : kolumnyDane(r)) {
        kolumny << k;
        wartosci << u':' + parametrKolumny(r, k);
    }
    kolumny << QStringLiteral("AKTYWNY");
    wartosci << QStringLiteral("1");
    if (r.kodRachunku) {
        kolumny << QStringLiteral("KOD_RACHUNKU");
        wartosci << QStringLiteral("0");
    }
    return QStringLiteral("insert into ") + L(r.tabela) + QStringLiteral(" (") + kolumny.join(QStringLiteral(", "))
           + QStringLiteral(")\nvalues (") + wartosci.join(QStringLiteral(", "))
           + QStringLiteral(")\nreturning ID_RACHUNKU");
}

// AKTYWNY and KOD_RACHUNKU are not in the list, so an edit leaves their stored values alone.
QString ZmianaRachunku(const RodzajRachunku& r)
{
    QStringList ustaw{L(r.kluczWlasciciela) + QStringLiteral(" = :par") + L(r.kluczWlasciciela)};
    for (const QString& k : kolumnyDane(r))
        ustaw << k + QStringLiteral(" = :") + parametrKolumny(r, k);
    return QStringLiteral("update ") + L(r.tabela) + QStringLiteral(" set\n") + ustaw.join(QStringLiteral(",\n"))
           + QStringLiteral("\nwhere ID_RACHUNKU = :parID_Rachunku");
}

// The flag edycja must match the statement held by the command: parID_Rachunku occurs in the
// update and not in the insert.
void UstawParametryRachunku(TCommand& p, const RodzajRachunku& r, const DaneRachunku& d, bool edycja,
                            int idRachunku)
{
    if (edycja)
        p.ParamByName(QStringLiteral("parID_Rachunku")).Value = idRachunku;
    p.ParamByName(QStringLiteral("par") + L(r.kluczWlasciciela)).Value = d.idWlasciciela;
    // The same condition as in kolumnyDane, so the parameters asked for here are those the
    // statement was built with.
    if (r.dataOd) {
        TDataM::SetDateParam(p.ParamByName(parametr(r, r.dataOd)), d.od);
        // An end date that is switched off goes in as null, which the list filter reads as an
        // account without an end.
        TDataM::SetDateParamOrNull(p.ParamByName(parametr(r, r.dataDo)), d.zDataDo ? d.doDnia : QDate());
        p.ParamByName(parametr(r, r.zwrot)).Value = d.zwrot ? 1 : 0;
    }
    if (r.wspolwlasciciel)
        p.ParamByName(QStringLiteral("parWSPOLWLASCICIEL")).Value = d.wspolwlasciciel;
    p.ParamByName(QStringLiteral("parID_BANKU")).Value = d.idBanku;
    p.ParamByName(QStringLiteral("parLK")).Value = d.lk;
    p.ParamByName(QStringLiteral("parSYM_WALUTY")).Value = d.waluta;
    p.ParamByName(QStringLiteral("parNUMER_RACHUNKU")).Value = ZlozNumerRachunku(d.czescBanku, d.reszta);
    p.ParamByName(QStringLiteral("parNAZWA")).Value = d.opis;
}

// Puts 0 in place of the deleted account's id wherever a shareholder row points to it. For the
// other kinds it does nothing.
void WyczyscOdwolaniaRachunku(qx::db::Connection& c, int typ, qint64 idRachunku)
{
    const QVariantMap id{{QStringLiteral("id"), idRachunku}};
    if (typ == TypRachunkuFirmy)
        c.exec(QStringLiteral("update RV_UDZIALOWIEC set ID_KONTA_FIRMY_DLA_PIT5 = 0 "
                              "where ID_KONTA_FIRMY_DLA_PIT5 = :id"),
               id);
    else if (typ == TypRachunkuUdzialowca)
        c.exec(QStringLiteral("update RV_UDZIALOWIEC set ID_KONTA_DOMYSLNEGO = 0 where ID_KONTA_DOMYSLNEGO = :id"),
               id);
}

// The callback must return the ids it really deleted, because the references are cleared for
// exactly those. Both steps share one transaction, so no reference outlives its account.
QList<qint64> UsunRachunki(qx::db::Connection& c, int typ, const std::function<QList<qint64>()>& usun)
{
    // Taken before begin, as the level to unwind to if something fails.
    const int glebokosc = c.transactionDepth();
    c.begin();
    try {
        const QList<qint64> usuniete = usun();
        for (qint64 id : usuniete)
            WyczyscOdwolaniaRachunku(c, typ, id);
        // With nothing deleted there is nothing to keep, so whatever else the callback wrote on
        // this connection is undone too.
        if (usuniete.isEmpty())
            c.rollback();
        else
            c.commit();
        return usuniete;
    } catch (...) {
        try {
            // The callback may throw with transactions of its own still open: entered at depth 1
            // and failing at depth 3, this rolls back twice. An error from the rollback is
            // swallowed so that the caller gets the original one.
            while (c.transactionDepth() > glebokosc)
                c.rollback();
        } catch (...) {
        }
        throw;
    }
}

// Takes a QDate or a text of eight digits, bare or in single quotes. Any other input gives an
// invalid date, which the caller has to test.
QDate DataDokumentuListy(const QVariant& wartosc)
{
    if (!wartosc.isValid() || wartosc.isNull())
        return {};
    if (wartosc.typeId() == QMetaType::QDate)
        return wartosc.toDate();
    QString tekst = wartosc.toString().trimmed();
    // Eight digits and two quotes make ten characters: '20240131' becomes 20240131.
    if (tekst.size() == 10 && tekst.startsWith(u'\'') && tekst.endsWith(u'\''))
        tekst = tekst.mid(1, 8);
    static const QRegularExpression osiem(QStringLiteral("^[0-9]{8}$"));
    if (!osiem.match(tekst).hasMatch())
        return {};
    // Eight digits need not be a date: 20240230 passes the pattern and still comes out invalid.
    return QDate::fromString(tekst, QStringLiteral("yyyyMMdd"));
}

// The text "F12" asks for the accounts of company 12. With kontekst equal to -1, "F(3,7)" asks for
// those of companies 3 and 7. A text that does not fit ends in an exception, never in a wider
// list.
ListaRachunkow ZbudujListeRachunkow(const QString& parametrListy, int kontekst, const QVariant& dataDokumentu,
                                    const QDate& pierwszyDzienMiesiaca)
{
    ListaRachunkow l;
    if (parametrListy.isEmpty())
        zlyParametr();
    l.rodzaj = RodzajRachunkuLitery(parametrListy.at(0));
    if (!l.rodzaj)
        zlyParametr();
    const QString reszta = parametrListy.mid(1).trimmed();
    const QString tabela = L(l.rodzaj->tabela);
    const QString bank = QStringLiteral("join banki on banki.id_banku = ") + tabela + QStringLiteral(".id_banku");
    l.wieleFirm = kontekst == -1;
    if (l.wieleFirm) {
        if (l.rodzaj->typ != TypRachunkuFirmy || !reszta.startsWith(u'(') || !reszta.endsWith(u')'))
            zlyParametr();
        const QStringList id = reszta.mid(1, reszta.size() - 2).split(u',');
        QStringList nazwy;
        for (const QString& i : id) {
            // An empty element fails the pattern too, so "()" and "(3,,7)" are refused.
            if (!liczbaCala().match(i.trimmed()).hasMatch())
                zlyParametr();
            // The names are numbered by position: "(3,7)" binds firma0 = 3 and firma1 = 7, and the
            // filter reads in (:firma0,:firma1).
            const QString nazwa = QStringLiteral("firma") + QString::number(nazwy.size());
            l.parametry.insert(nazwa, i.trimmed().toInt());
            nazwy << u':' + nazwa;
        }
        l.zrodlo = QStringLiteral("select RACHUNEK_FIRMY.ID_RACHUNKU, RACHUNEK_FIRMY.NUMER_RACHUNKU, "
                                  "banki.NAZWA as BANK, firma.NAZWA_PELNA, RACHUNEK_FIRMY.NAZWA as OPIS "
                                  "from RACHUNEK_FIRMY");
        l.zlaczenie = QStringLiteral("join firma on firma.id_firmy = RACHUNEK_FIRMY.id_firmy ") + bank;
        l.filtr = QStringLiteral("firma.ID_FIRMY in (") + nazwy.join(u',') + u')';
        l.kolejnosc = QStringLiteral("NAZWA_PELNA");
    } else {
        if (!liczbaCala().match(reszta).hasMatch())
            zlyParametr();
        // Set in this branch alone, as a list over several companies has no single owner.
        l.idWlasciciela = reszta.toInt();
        l.parametry.insert(QStringLiteral("wlasciciel"), l.idWlasciciela);
        l.zrodlo = QStringLiteral("select ") + tabela + QStringLiteral(".ID_RACHUNKU, ") + tabela
                   + QStringLiteral(".NUMER_RACHUNKU, banki.NAZWA as BANK, ") + tabela
                   + QStringLiteral(".NAZWA as OPIS from ") + tabela;
        l.zlaczenie = bank;
        l.filtr = tabela + u'.' + L(l.rodzaj->kluczWlasciciela) + QStringLiteral(" = :wlasciciel");
        l.kolejnosc = QStringLiteral("NUMER_RACHUNKU");
    }
    l.kluczGlowny = tabela + QStringLiteral(".ID_RACHUNKU");
    if (l.rodzaj->typ == TypRachunkuFirmy) {
        QDate dzien = pierwszyDzienMiesiaca;
        // A blank document date falls back to the first day of the month, but one that is present
        // and unreadable is an error, so a mistyped date does not silently show another day's
        // accounts.
        if (dataDokumentu.isValid() && !dataDokumentu.toString().trimmed().isEmpty()) {
            dzien = DataDokumentuListy(dataDokumentu);
            if (!dzien.isValid())
                zlyParametr();
        }
        l.parametry.insert(QStringLiteral("dzien"), dzien);
        // Both ends are inclusive: an account that ends on the day itself is still listed.
        l.filtr += QStringLiteral(" and RACHUNEK_FIRMY.RV_DATA_OD <= :dzien and (RACHUNEK_FIRMY.RV_DATA_DO is null "
                                  "or RACHUNEK_FIRMY.RV_DATA_DO >= :dzien)");
    }
    return l;
}

} // namespace qx::dictionaries
