// SPDX-License-Identifier: GPL-3.0-or-later
// The yearly kind-of-records and taxation cards' checks and stored values.
#include "firms/firm_yearly.h"
#include "firms/firm_card.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "platform/db/error.h"

namespace qx::firms {

namespace {

using qx::db::Params;

// Another row of the owner of the year than the one edited; a failed read
// finds none.
bool innyWierszRoku(qx::db::Connection& c, const QString& tabela, const QString& kolumna, int wlasciciel, int rok,
                    qint64 idWiersza)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return !c.exec(QStringLiteral("select ID from ") + tabela + QStringLiteral(" where ") + kolumna
                           + QStringLiteral(" = ? and Rok = ? and ID <> ? limit 1"),
                       Params(QVariantList{wlasciciel, rok, idWiersza}))
                    .eof();
    } catch (const qx::db::DbError&) {
        return false;
    }
}

QString poza(int rok)
{
    if (rok < PierwszyRokKarty || rok > OstatniRokKarty)
        return QStringLiteral("Rok musi być z zakresu ") + QString::number(PierwszyRokKarty) + u'-'
               + QString::number(OstatniRokKarty) + QStringLiteral(" !");
    return {};
}

bool ostrzezenie(const QString& tekst)
{
    return PokazKomunikat(tekst, QStringLiteral("Ostrzeżenie"), MB_ICONWARNING | MB_YESNO) == IDYES;
}

} // namespace

const QStringList& RodzajeEwidencji()
{
    static const QStringList r{QStringLiteral("Księga przychodów i rozchodów"), QStringLiteral("Najem"),
                               QStringLiteral("Ryczałt")};
    return r;
}

QString SprawdzRokRodzaju(qx::db::Connection& c, int idFirmy, int rok, qint64 idWiersza)
{
    if (QString p = poza(rok); !p.isEmpty())
        return p;
    if (innyWierszRoku(c, QStringLiteral("RV_HISTORIA_DZIALALNOSCI"), QStringLiteral("IDFIRMY"), idFirmy, rok, idWiersza))
        return QStringLiteral("Rodzaj działalności w tym roku został już określony");
    return {};
}

bool PotwierdzZmianeRodzaju(qx::db::Connection& c, int idFirmy, int rok)
{
    if (!SaZapisyOdRoku(c, idFirmy, rok))
        return true;
    return ostrzezenie(QStringLiteral("W roku ") + QString::number(rok)
                       + QStringLiteral(" (lub później) zostały już wprowadzone zapisy do ewidencji.\nEwentualna zmiana "
                                        "jej rodzaju może spowodować poważne błędy obliczeń.\nCzy chcesz kontynuować?"));
}

bool PotwierdzUsuniecieRodzaju(qx::db::Connection& c, int idFirmy, int rok)
{
    if (!SaZapisyOdRoku(c, idFirmy, rok))
        return true;
    return ostrzezenie(QStringLiteral("W roku ") + QString::number(rok)
                       + QStringLiteral(" (lub później) dokonano wpisów w ewidencji.\nUsunięcie rodzaju działalności może "
                                        "spowodować poważne błędy przy obliczeniach !\nCzy na pewno usunąć?"));
}

bool RyczaltJakoNajem(int rodzaj, bool zaznaczony)
{
    return rodzaj == 3 && zaznaczony;
}

WierszOpodatkowania WierszZOpodatkowania(const Opodatkowanie& o)
{
    WierszOpodatkowania w;
    const bool ogolne = o.Sposob == 0;
    w.SposobRozliczania = o.Sposob + 1;
    w.BrakWolnej = ogolne && o.ZasadyOgolne == 1;
    w.Liniowy = ogolne && o.ZasadyOgolne == 2;
    w.PitKwartalny = o.Kwartalnie;
    // The linear tax and the lump sum are never settled with the spouse.
    w.RozliczenieWspolne = o.Wspolnie && ogolne && !w.Liniowy;
    w.KwotaPdUpr = o.StalaKwota && JestStalaZaliczka(o.Rok) ? o.Kwota : 0;
    return w;
}

int ZasadyOgolneZWiersza(bool brakWolnej, bool liniowy)
{
    return std::min((brakWolnej ? 1 : 0) + (liniowy ? 2 : 0), 2);
}

bool JestStalaZaliczka(int rok)
{
    return rok >= 2014;
}

QString SprawdzOpodatkowanie(qx::db::Connection& c, int idUdzialowca, const Opodatkowanie& o, qint64 idWiersza)
{
    if (QString p = poza(o.Rok); !p.isEmpty())
        return p;
    if (innyWierszRoku(c, QStringLiteral("RV_HISTORIA_UDZIALOWCA"), QStringLiteral("IDUdzialowca"), idUdzialowca, o.Rok,
                       idWiersza))
        return QStringLiteral("Rodzaj opodatkowania w tym roku został już określony");
    if (o.Rok < 2004 && o.ZasadyOgolne == 2)
        return QStringLiteral("Podatek liniowy obowiązuje od roku 2004.");
    return {};
}

} // namespace qx::firms
