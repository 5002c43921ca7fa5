// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edeclaration_reports.h"
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "declarations/edeclaration_statuses.h"
#include "platform/db/connection.h"

#include <array>

namespace qx::declarations {

TUslugiRaportu UslugiRaportu;

namespace {

int kategoria(int kod)
{
    if (kod == 200)
        return 0;
    if (kod >= 301 && kod <= 303)
        return 1;
    if (kod == 300 || (kod >= 400 && kod <= 425))
        return 2;
    if (kod == 100 || kod == 101 || kod == 102 || kod == 198 || kod == 950 || kod == 951 || kod == 952)
        return 3;
    return 4;
}

const std::array<const char*, 5> kKategorie{
    "ilość dokumentów poprawnych :", "ilość dokumentów odebranych i przetwarzanych przez MF : ",
    "ilość dokumentów błędnych : ", "ilość dokumentów, przy których wystąpiły błędy połączenia : ",
    "ilość dokumentów o nierozpoznanym kodzie : "};

QString wiersz(const QString& lewy, int szerokosc, const QString& prawy, int szerokoscPrawego)
{
    return lewy.leftJustified(szerokosc) + prawy.rightJustified(szerokoscPrawego);
}

} // namespace

QList<TLiniaRaportu> LinieRaportuEDeklaracji(qx::db::Connection& c, RodzajRaportu rodzaj, const QList<int>& ids,
                                             bool testowa, const QDateTime& kiedy)
{
    QStringList grupy;
    QList<int> liczby;
    std::array<int, 5> kategorie{};
    int razem = 0;
    if (!ids.isEmpty()) {
        QVariantList v;
        for (int id : ids)
            v.append(id);
        auto r = c.exec(QStringLiteral("SELECT STATUS_KOD, STATUS, COUNT(*) FROM RV_DEKLARACJA WHERE ID IN ")
                            + Znaki(ids.size()) + QStringLiteral(" GROUP BY STATUS_KOD, STATUS ORDER BY STATUS_KOD, STATUS"),
                        qx::db::Params(v));
        for (; !r.eof(); r.next()) {
            const int n = r.value(2).toInt();
            razem += n;
            kategorie[size_t(kategoria(r.value(0).toInt()))] += n;
            grupy.append(QStringLiteral("Kod ") + r.value(0).toString() + QStringLiteral(": ")
                         + r.value(1).toString().replace(u'ń', u'n'));
            liczby.append(n);
        }
    }
    const bool odbior = rodzaj == RodzajRaportu::Odbior;
    QList<TLiniaRaportu> l;
    l.append({(odbior ? QStringLiteral("RAPORT Z POBIERANIA URZĘDOWEGO POŚWIADCZENIA ODBIORU ")
                      : QStringLiteral("RAPORT Z WYSYŁANIA E-DEKLARACJI"))
                  + (testowa ? QStringLiteral(" (serwer testowy)")
                             : QStringLiteral(" (serwer Ministerstwa Finansów (d. \"produkcyjny\")")),
              true});
    l.append({QString(80, u' ')});
    l.append({QStringLiteral("Data operacji: ") + FormatujDate(kiedy.date(), u"dd MMMM yyyy") + QStringLiteral(" godz.: ")
                  + kiedy.time().toString(QStringLiteral("hh:mm")),
              true});
    l.append({(odbior ? QStringLiteral("Osoba odbierająca UPO: ") : QStringLiteral("Osoba wysyłająca deklaracje: "))
                  + AktualnyUzytkownik.Imie + u' ' + AktualnyUzytkownik.Nazwisko,
              true});
    l.append({QString(100, u' ')});
    if (!ids.isEmpty()) {
        l.append({wiersz(QStringLiteral("Kod i opis"), 80, QStringLiteral("Ilość dokumentów"), 20)});
        l.append({QString(100, u'=')});
        for (qsizetype i = 0; i < grupy.size(); ++i)
            l.append({wiersz(grupy[i], 80, QString::number(liczby[i]), 20)});
        l.append({QString(100, u'=')});
        l.append({QString(100, u' ')});
    }
    l.append({wiersz(QStringLiteral("Łączna ilość dokumentów : "), 60, QString::number(razem), 20), true});
    if (razem != 0)
        l.append({QStringLiteral(" w tym: ")});
    for (size_t k = 0; k < kategorie.size(); ++k)
        if (kategorie[k] != 0)
            l.append({wiersz(QString::fromUtf8(kKategorie[k]), 60, QString::number(kategorie[k]), 20)});
    return l;
}

void PokazRaportEDeklaracji(qx::db::Connection& c, RodzajRaportu rodzaj, const QList<int>& ids, bool testowa)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        UslugiRaportu.PokazRaport.wywolaj(QStringLiteral("Raport"),
                                          LinieRaportuEDeklaracji(c, rodzaj, ids, testowa, QDateTime::currentDateTime()));
    } catch (const std::exception&) {
    }
}

} // namespace qx::declarations
