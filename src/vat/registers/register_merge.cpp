// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/registers/register_merge.h"
#include "core/common/text_helpers.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "vat/registers/register_definition.h"
#include <QStringList>

namespace qx::vat {
namespace {

using qx::db::Connection;
using qx::db::Params;

// Seconds a merge or split waits for another user's hold on a register.
constexpr int CzasBlokadyRejestru = 30;

struct Rejestr {
    qint64 Id = 0;
    int IdFirmy = 0;
    QString Nazwa;
    int Wariant = 0;
    int Przeniesienie = 0;
    int TrybOdliczenia = 0;
    int RodzajDokumentu = 0;
    int Struktura = 0;
};

Rejestr czytaj(Connection& c, qint64 id)
{
    auto r = c.exec(QStringLiteral("select ID, ID_FIRMY, NAZWA, COALESCE(WARIANT_VAT7, 0), COALESCE(PRZENIESIENIE_ZAPISU, 0),"
                                   " COALESCE(TRYB_ODLICZENIA, 0), COALESCE(RODZAJ_DOKUMENTU, 0), COALESCE(STRUKTURA, 0)"
                                   " from RV_REJESTR_VAT where ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof())
        throw EMessOut(QStringLiteral("Nie znaleziono rejestru VAT o identyfikatorze ") + QString::number(id));
    Rejestr x;
    x.Id = r.value(0).toLongLong();
    x.IdFirmy = r.value(1).toInt();
    x.Nazwa = r.value(2).toString().trimmed();
    x.Wariant = r.value(3).toInt();
    x.Przeniesienie = r.value(4).toInt();
    x.TrybOdliczenia = r.value(5).toInt();
    x.RodzajDokumentu = r.value(6).toInt();
    x.Struktura = r.value(7).toInt();
    return x;
}

// Inside the operation's transaction: the register held against other
// users' edits, then read.
Rejestr zablokujICzytaj(Connection& c, qint64 id)
{
    c.lockRow(QStringLiteral("RV_REJESTR_VAT"), QStringLiteral("ID"), id, CzasBlokadyRejestru);
    return czytaj(c, id);
}

QString roznice(const Rejestr& a, const Rejestr& b)
{
    QString t;
    if (a.Wariant != b.Wariant)
        t += QStringLiteral("\nróżne warianty VAT-7");
    if (a.Przeniesienie != b.Przeniesienie)
        t += QStringLiteral("\nróżne powiązania z Księgą/Ewidencją");
    if (a.TrybOdliczenia != b.TrybOdliczenia)
        t += QStringLiteral("\nróżne tryby odliczenia VAT");
    if (a.Struktura != b.Struktura)
        t += QStringLiteral("\ninną konfigrację względem struktury zakupów");
    return t;
}

qint64 argumentRejestru(const QString& procedura, const QVariantList& a, int i, int ile)
{
    if (a.size() != ile)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1 oczekuje %2 argumentów.").arg(procedura).arg(ile));
    bool ok = false;
    const qint64 v = a[i].toLongLong(&ok);
    if (!ok || a[i].typeId() == QMetaType::QString || a[i].typeId() == QMetaType::Double)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1: argument %2 nie jest liczbą całkowitą.").arg(procedura).arg(i + 1));
    return v;
}

qx::db::Result wynik(qlonglong przeniesione)
{
    return qx::db::Result::fromRows({QStringLiteral("Wynik")}, {{przeniesione}});
}

} // namespace

qlonglong ZapisyWRejestrach(Connection& polaczenie, const QList<qint64>& rejestry)
{
    qlonglong ile = 0;
    for (qint64 id : rejestry) {
        auto r = polaczenie.exec(QStringLiteral("select count(*) from RV_ZAPIS where ID_REJESTRU_VAT = ?"),
                                 Params(QVariantList{id}));
        ile += r.eof() ? 0 : r.value(0).toLongLong();
    }
    return ile;
}

QString BladUsunieciaRejestru()
{
    return QStringLiteral("Rejestr nie może być usunięty, gdyż znajdują się w nim dokumenty");
}

QString WyjasnienieUsunieciaRejestru()
{
    return QStringLiteral("Jeśli chcesz usunąć ten rejestr najpierw usuń wszystkie zapisy, które się w nim znajdują, "
                          "bez względu na ich datę");
}

QString KomunikatLiczbyScalanych(int zaznaczonych)
{
    return zaznaczonych == 2 ? QString() : QStringLiteral("Można scalić jednorazowo dwa rejestry VAT !");
}

QString RozniceRejestrow(Connection& polaczenie, qint64 pierwszy, qint64 drugi)
{
    return roznice(czytaj(polaczenie, pierwszy), czytaj(polaczenie, drugi));
}

QString KomunikatRoznicRejestrow(const QString& r)
{
    return QStringLiteral("Wybrane rejestry VAT nie mogą zostać scalone, gdyż posiadają :") + r;
}

qlonglong ScalRejestryVAT(Connection& polaczenie, qint64 pierwszy, qint64 drugi)
{
    if (pierwszy == drugi)
        throw EMessOut(KomunikatLiczbyScalanych(1));
    qx::db::Transaction t(polaczenie);
    const Rejestr a = zablokujICzytaj(polaczenie, pierwszy);
    const Rejestr b = zablokujICzytaj(polaczenie, drugi);
    if (a.IdFirmy != b.IdFirmy)
        throw EMessOut(QStringLiteral("Można scalić tylko rejestry VAT tej samej firmy."));
    if (const QString r = roznice(a, b); !r.isEmpty())
        throw EMessOut(KomunikatRoznicRejestrow(r));
    const auto przeniesione = polaczenie.exec(QStringLiteral("update RV_ZAPIS set ID_REJESTRU_VAT = ? where ID_REJESTRU_VAT = ?"),
                                              Params(QVariantList{a.Id, b.Id}))
                                  .rowsAffected();
    const int rodzaj = a.RodzajDokumentu | b.RodzajDokumentu;
    polaczenie.exec(QStringLiteral("update RV_REJESTR_VAT set RODZAJ_DOKUMENTU = ?, RODZAJ_DOKUMENTU_TEKST = ? where ID = ?"),
                    Params(QVariantList{rodzaj, TekstRodzajuDokumentu(rodzaj), a.Id}));
    polaczenie.exec(QStringLiteral("delete from RV_REJESTR_VAT where ID = ?"), Params(QVariantList{b.Id}));
    t.commit();
    return qMax(0, przeniesione);
}

QString NazwaRejestruKorekt(const QString& nazwa)
{
    static const QString dopisek = QStringLiteral(" - korekty");
    constexpr int dlugosc = 30;
    QString n = nazwa.trimmed();
    if (n.size() + dopisek.size() > dlugosc)
        n = UtnijTekst(n, dlugosc - dopisek.size()).trimmed();
    return n + dopisek;
}

qlonglong RozdzielRejestrVAT(Connection& polaczenie, qint64 rejestr)
{
    qx::db::Transaction t(polaczenie);
    const Rejestr r = zablokujICzytaj(polaczenie, rejestr);
    if (r.RodzajDokumentu != (DokumentyPierwotne | DokumentyKorygujace))
        throw EMessOut(QStringLiteral("Tego rejestru nie można rozdzielić na rejestry dokumentów pierwotnych i korekt"));
    // The copy takes every column of the definition but its name and kind.
    QStringList kolumny;
    QStringList zrodla;
    for (const auto& k : KolumnyDefinicji({})) {
        kolumny << k.first;
        if (k.first == QLatin1String("NAZWA"))
            zrodla << QStringLiteral("?");
        else if (k.first == QLatin1String("RODZAJ_DOKUMENTU"))
            zrodla << QString::number(DokumentyKorygujace);
        else if (k.first == QLatin1String("RODZAJ_DOKUMENTU_TEKST"))
            zrodla << QStringLiteral("?");
        else
            zrodla << k.first;
    }
    auto nowy = polaczenie.exec(QStringLiteral("insert into RV_REJESTR_VAT (") + kolumny.join(u',') + QStringLiteral(") select ")
                                    + zrodla.join(u',') + QStringLiteral(" from RV_REJESTR_VAT where ID = ? returning ID"),
                                Params(QVariantList{NazwaRejestruKorekt(r.Nazwa),
                                                    TekstRodzajuDokumentu(DokumentyKorygujace), r.Id}));
    if (nowy.eof())
        throw EMessOut(QStringLiteral("Nie utworzono rejestru korekt."));
    const qint64 korekty = nowy.value(0).toLongLong();
    nowy = {};
    polaczenie.exec(QStringLiteral("update RV_REJESTR_VAT set RODZAJ_DOKUMENTU = ?, RODZAJ_DOKUMENTU_TEKST = ? where ID = ?"),
                    Params(QVariantList{DokumentyPierwotne, TekstRodzajuDokumentu(DokumentyPierwotne), r.Id}));
    const auto przeniesione =
        polaczenie.exec(QStringLiteral("update RV_ZAPIS set ID_REJESTRU_VAT = ? where ID_REJESTRU_VAT = ? and KOREKTA = 1"),
                        Params(QVariantList{korekty, r.Id}))
            .rowsAffected();
    t.commit();
    return qMax(0, przeniesione);
}

qx::db::Result RV_rejestr_vat_scal(Connection& polaczenie, const QVariantList& a)
{
    const QString nazwa = QStringLiteral("RV_rejestr_vat_scal");
    return wynik(ScalRejestryVAT(polaczenie, argumentRejestru(nazwa, a, 0, 2), argumentRejestru(nazwa, a, 1, 2)));
}

qx::db::Result RV_rejestr_vat_rozdziel(Connection& polaczenie, const QVariantList& a)
{
    return wynik(RozdzielRejestrVAT(polaczenie, argumentRejestru(QStringLiteral("RV_rejestr_vat_rozdziel"), a, 0, 1)));
}

} // namespace qx::vat
