// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners/deduction_items.h"
#include "core/common/text_helpers.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <array>

namespace qx::owners {

namespace {

constexpr int KodInternetu = 5;

} // namespace

QString TekstPozycjiPIT(int kod, int sposob)
{
    static const std::array<const char*, 22> teksty = {
        "Bez przypisania do pozycji w PIT/O lub PIT/D",
        "[PIT/O]:Darowizny z art.26 ust.1 pkt 9 ustawy",
        "[PIT/O]:Darowizny wynikające z odrębnych ustaw",
        "[PIT/O]:Wydatki na cele rehabilitacyjne",
        "[PIT/O]:Zwrot nienależnie pobranych świadczeń",
        "[PIT/O]:Wydatki z tytułu użytkowania sieci Internet",
        "[PIT/O]:Wydatki na nabycie nowych technologii",
        "[PIT/O]:Inne ulgi odliczane od dochodu",
        "[PIT/O]:Ulga za wyszkolenie uczniów",
        "[PIT/O]:Składki ZUS z tytułu zawarcia umowy aktywizacyjnej",
        "[PIT/O]:Ulga z tytułu wychowywania dzieci (wpisywać na każde dziecko oddzielnie)",
        "[PIT/O]:Inne ulgi odliczane od podatku",
        "[PIT/D]:Wydatki poniesione na spłatę odsetek od kredytu ",
        "[PIT/D]:Wydatki mieszkaniowe poniesione w roku podatkowym ",
        "[PIT/D]:Odliczenia, które nie znalazły pokrycia w dochodzie za lata ubiegłe",
        "[PIT/D]:Odliczenie z tytułu oszczędzania w kasach mieszkaniowych",
        "[PIT/D]:Odliczenia, które nie znalazły pokrycia w podatku za lata ubiegłe",
        "[PIT/O]:Wpłaty na indywidualne konto zabezpieczenia emerytalnego IKZE (od 2012)",
        "[PIT/O]:Ulga, o której mowa w art.27g ustawy",
        "[PIT/O]:Darowizny z art.26 ust.1 pkt 9a ustawy",
        "[PIT/O]:Darowizny z art.26 ust.1 pkt 9b ustawy",
        "[PIT/O]:Darowizny z art.26 ust.1 pkt 9c ustawy"};
    if (kod < 0 || kod >= static_cast<int>(teksty.size()))
        return {};
    if (sposob == 2 && kod == 7)
        return QStringLiteral("[PIT/O]:Inne ulgi odliczane od przychodu");
    if (sposob == 2 && kod == 14)
        return QStringLiteral("[PIT/D]:Odliczenia, które nie znalazły pokrycia w przychodzie za lata ubiegłe");
    return QString::fromUtf8(teksty[static_cast<size_t>(kod)]);
}

QList<int> PozycjePIT(int sposob, int idEwidencji, int rok)
{
    QList<int> k{0};
    const QList<int> darowizny = rok > 2012 ? QList<int>{19, 20, 21} : QList<int>{1};
    if (sposob == 1) {
        switch (idEwidencji) {
        case 2001010036: k << darowizny << QList<int>{2, 3, 4, 5, 6, 17}; break;
        case 2001010044: k << 7; break;
        case 2001010054: k << 8; break;
        case 2003010038: k << QList<int>{12, 13, 14}; break;
        case 2003010052: k << QList<int>{9, 18, 10, 11, 15, 16}; break;
        default: break;
        }
    } else if (sposob == 2) {
        if (idEwidencji == 2001011002)
            k << darowizny << QList<int>{2, 3, 4, 5, 17, 7, 12, 13, 14};
        else if (idEwidencji == 2001011102)
            k << QList<int>{8, 18, 9, 11, 15, 16};
    }
    return k;
}

bool CzyOdliczenieRoczne(int idEwidencji, int kodPozycji)
{
    return kodPozycji != 0 || idEwidencji == 2013010055 || idEwidencji == 2013010056 || idEwidencji == 2013010057;
}

QDate DataOdliczenia(bool roczne, int miesiac, int rok)
{
    return roczne ? QDate(rok, 12, 31) : QDate(rok, miesiac, 1);
}

QString OdmowaLimituInternetu(int rok, int kodPozycji, Currency kwota)
{
    if (rok >= 2013 && kodPozycji == KodInternetu && kwota > Currency::fromWhole(760))
        return QStringLiteral("Kwota odliczenia z tytułu użytkowania sieci Internet nie może przekroczyć 760.00 zł");
    return {};
}

QString OpisDoZapisu(const QString& opis)
{
    QString o = opis;
    return o.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QString TekstOkresuOdliczenia(const QDate& d)
{
    if (!d.isValid())
        return {};
    if (d.month() == 12 && d.day() == 31)
        return QStringLiteral("Roczne za ") + QString::number(d.year());
    return d.toString(QStringLiteral("yyyy/MM"));
}

QString DrzewoPrzegladania(int sposob, int rok, int miesiac, bool liniowy, const QList<int>& typy2004)
{
    if (sposob == 2)
        return QStringLiteral("ProTreeR200101");
    if (rok == 2000 && miesiac >= 4)
        return QStringLiteral("ProTree200001");
    if (rok == 2001 || rok == 2002)
        return QStringLiteral("ProTree200101");
    if (rok == 2003)
        return QStringLiteral("ProTree200301");
    if (rok == 2004) {
        if (typy2004.isEmpty())
            return liniowy ? QStringLiteral("ProTreeL2004") : QStringLiteral("ProTree200301");
        if (typy2004.size() == 1 && typy2004.first() == 9)
            return QStringLiteral("ProTreeL2004");
        return QStringLiteral("ProTree200301");
    }
    if (rok == 2005 || rok == 2006)
        return liniowy ? QStringLiteral("ProTreeL2004") : QStringLiteral("ProTree200501");
    // The 2007 layout's registers are the ones the advances of later years
    // read too.
    if (rok >= 2007)
        return liniowy ? QStringLiteral("ProTreeL2007") : QStringLiteral("ProTree2007");
    return {};
}

QString DrzewoWyboru(int sposob, bool liniowy, int idEwidencji)
{
    if (liniowy)
        return QStringLiteral("ProTreeL2007");
    if (sposob == 2)
        return QStringLiteral("ProTreeR200101");
    switch (idEwidencji / 10000) {
    case 200001: return QStringLiteral("ProTree200001");
    case 200101: return QStringLiteral("ProTree200101");
    case 200301:
    case 200401: return QStringLiteral("ProTree200301");
    case 201301: return QStringLiteral("ProTree2007");
    default: return {};
    }
}

QList<int> LataDanegoOpodatkowania(qx::db::Connection& c, int idUdzialowca, int sposob, int rokRoboczy)
{
    qx::db::Result r = c.exec(QStringLiteral("SELECT Rok, Sposob_rozliczania_podatku FROM RV_HISTORIA_UDZIALOWCA"
                                             " WHERE IDUdzialowca = ? ORDER BY Rok"),
                              qx::db::Params(QVariantList{idUdzialowca}));
    QList<std::pair<int, int>> historia;
    for (; !r.eof(); r.next())
        historia.append({r.value(0).toInt(), r.value(1).toInt()});
    QList<int> lata;
    for (qsizetype i = 0; i < historia.size(); ++i) {
        if (historia.at(i).second != sposob)
            continue;
        const int doRoku = i + 1 < historia.size() ? historia.at(i + 1).first - 1 : rokRoboczy;
        for (int rok = historia.at(i).first; rok <= doRoku; ++rok)
            if (!lata.contains(rok))
                lata.append(rok);
    }
    return lata;
}

QString TekstFiltraLat(const QList<int>& lata)
{
    return QStringLiteral("Filtr obejmuje lata: ") + ListaLat(lata);
}

void registerDeductionProcedures()
{
    auto& procedury = qx::db::ProcedureRegistry::instance();
    procedury.add(QStringLiteral("RV_LataDanegoOpodatkowania"), [](qx::db::Connection& c, const QVariantList& a) {
            bool ok1 = false, ok2 = false;
            const int udzialowiec = a.size() == 2 ? a.at(0).toInt(&ok1) : 0;
            const int sposob = a.size() == 2 ? a.at(1).toInt(&ok2) : 0;
            if (!ok1 || !ok2)
                throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                                      QStringLiteral("Procedura RV_LataDanegoOpodatkowania oczekuje identyfikatora "
                                                     "udziałowca i sposobu rozliczania."));
            std::vector<QVariantList> wiersze;
            for (int rok : LataDanegoOpodatkowania(c, udzialowiec, sposob, AktualnyMiesiac.year()))
                wiersze.push_back({rok});
            return qx::db::Result::fromRows({QStringLiteral("Rok")}, std::move(wiersze));
        });
}

} // namespace qx::owners
