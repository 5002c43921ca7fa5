// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/declarations_2008.h"

#include "core/data/data_module.h"

#include <QDate>

namespace qx {

namespace {

QStringList osoby(const QString& sql)
{
    QStringList l;
    if (!DataM)
        return l;
    try {
        auto r = DataM->EditConnection.Execute(sql, qx::db::Params(QVariantList{QDate(2008, 1, 1), QDate(2009, 1, 1)}));
        for (; !r.eof(); r.next())
            l << r.value(0).toString();
    } catch (...) {
        // Without the declarations' tables there is nothing to report.
    }
    return l;
}

void blok(QList<TLiniaKomunikatu>& w, const QString& wykryto, const QString& usun, const QString& lista,
          const QStringList& personalia)
{
    w.append({QString(), false, true, false});
    w.append({QStringLiteral("UWAGA !"), true, true, true});
    w.append({QStringLiteral("PROSZE WYDRUKOWAĆ I ZAPOZNAĆ SIĘ Z PONIŻSZYM TEKSTEM PRZED ZAMKNIĘCIEM OKNA!"), true,
              true, false});
    w.append({QString(), false, true, false});
    w.append({wykryto, false, true, false});
    w.append({QStringLiteral("sporządzone na niewłaściwym wzorze deklaracji !"), false, true, false});
    w.append({usun, false, true, false});
    w.append({QString(), false, true, false});
    w.append({lista, false, false, false});
    for (const QString& p : personalia)
        w.append({QStringLiteral("  -  ") + p, false, false, false});
    w.append({QString(), false, false, false});
    w.append({QString(), false, false, false});
    w.append({QString(), false, true, false});
}

} // namespace

QList<TLiniaKomunikatu> KomunikatDeklaracji2008()
{
    QList<TLiniaKomunikatu> w;
    const QStringList udzialowcy = osoby(QStringLiteral(
        "SELECT NAZWISKO || ' ' || IMIE_1 FROM RV_UDZIALOWIEC WHERE ID IN (SELECT ID_UDZIALOWCA FROM RV_DEKLARACJA "
        "WHERE ID_WZORCA IN (69, 70) AND MIESIAC_ROK >= ? AND MIESIAC_ROK < ?) ORDER BY NAZWISKO, IMIE_1"));
    if (!udzialowcy.isEmpty())
        blok(w, QStringLiteral("Program wykrył deklaracje podatkowe PIT-36 lub PIT-36L za rok 2008"),
             QStringLiteral("Proszę usunąć te deklaracje i sporządzić je ponownie"),
             QStringLiteral("Lista udziałowców, dla których sporządzono deklaracje na niewłaściwym wzorze deklaracji"),
             udzialowcy);
    const QStringList pracownicy = osoby(QStringLiteral(
        "SELECT 'w firmie ' || f.NAZWA || ' pracownik ' || p.NAZWISKO || ' ' || p.IMIE_1 FROM PRACOWNIK p, FIRMA f "
        "WHERE p.ID_PRACOWNIKA IN (SELECT ID_UDZIALOWCA FROM RV_DEKLARACJA WHERE ID_WZORCA IN (71) "
        "AND MIESIAC_ROK >= ? AND MIESIAC_ROK < ?) AND f.ID_FIRMY = p.ID_FIRMY ORDER BY f.NAZWA, p.NAZWISKO, p.IMIE_1"));
    if (!pracownicy.isEmpty())
        blok(w, QStringLiteral("Program wykrył deklaracje podatkowe PIT-40 za rok 2008"),
             QStringLiteral("Proszę usunąć te deklaracje i sporządzić je ponownie."),
             QStringLiteral("Lista pracowników, dla których sporządzono deklaracje na niewłaściwym wzorze deklaracji"),
             pracownicy);
    return w;
}

} // namespace qx
