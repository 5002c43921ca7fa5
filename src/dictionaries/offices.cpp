// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries/offices.h"
#include "platform/db/connection.h"

namespace qx::dictionaries {

TUslugiUrzedow UslugiUrzedow;

int IndeksTypuUrzedu(const QString& typ)
{
    const QString t = typ.trimmed();
    if (t == QLatin1String("ZUS"))
        return 1;
    if (t == QLatin1String("GUS"))
        return 2;
    return 0;
}

QString TypUrzeduIndeksu(int indeks)
{
    switch (indeks) {
    case 1:
        return QStringLiteral("ZUS");
    case 2:
        return QStringLiteral("GUS");
    default:
        return QStringLiteral("US");
    }
}

QString DomyslnaNazwaUrzedu(int indeks)
{
    switch (indeks) {
    case 1:
        return QStringLiteral("Oddział ZUS ");
    case 2:
        return QStringLiteral("Oddział GUS ");
    default:
        return QStringLiteral("Urząd Skarbowy ");
    }
}

QString NazwaUrzeduDoZapisu(const QString& nazwa)
{
    QString n = nazwa;
    n.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    n.replace(u'\n', u' ');
    n.replace(u'\r', u' ');
    n.replace(QChar(0x2029), u' ');
    return n;
}

QString RodzajUrzedowListy(const QString& coWybrac)
{
    const QString t = coWybrac.trimmed();
    if (t == QLatin1String("US") || t == QLatin1String("ZUS") || t == QLatin1String("GUS"))
        return t;
    return {};
}

bool CzyOddzialZUS(const QString& kod)
{
    return kod.mid(2, 4) == QLatin1String("0000");
}

std::vector<WezelKoduUrzedu> WczytajKodyUrzedow(qx::db::Connection& c, int indeksTypu)
{
    std::vector<WezelKoduUrzedu> drzewo;
    if (indeksTypu == 0) {
        auto r = c.exec(QStringLiteral("select ID, NazwaUS, Miasto from KODY_US order by Miasto, NazwaUS"));
        bool pierwszy = true;
        QString miasto;
        for (; !r.eof(); r.next()) {
            const QString m = r.value(2).toString();
            if (pierwszy || m != miasto) {
                drzewo.push_back({m.trimmed(), QString(), {}});
                miasto = m;
                pierwszy = false;
            }
            drzewo.back().dzieci.push_back({r.value(1).toString().trimmed(), r.value(0).toString().trimmed(), {}});
        }
    } else if (indeksTypu == 1) {
        auto r = c.exec(QStringLiteral("select KodZUS, NazwaZUS from KODY_ZUS order by KodZUS"));
        for (; !r.eof(); r.next()) {
            WezelKoduUrzedu w{r.value(1).toString().trimmed(), r.value(0).toString().trimmed(), {}};
            if (CzyOddzialZUS(w.kod) || drzewo.empty())
                drzewo.push_back(std::move(w));
            else
                drzewo.back().dzieci.push_back(std::move(w));
        }
    }
    return drzewo;
}

QString ZmianaUrzedu()
{
    return QStringLiteral("update Urzedy set Kod_Pocztowy = :parKod_Pocztowy, Miejscowosc = :parMiejscowosc, "
                          "NAZWA = :parNazwa, Ulica_Lokal = :parUlica_Lokal, E_Mail = :parE_Mail, "
                          "Telefon = :parTelefon, Kod_US = :parKod_US, Typ_Urzedu = :parTyp_Urzedu, "
                          "ID_RACHUNKU = :parID_Rachunku\n"
                          "where ID_Urzedu = :parID");
}

} // namespace qx::dictionaries
