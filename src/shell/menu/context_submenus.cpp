// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu/context_submenus.h"

#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "platform/db/error.h"

namespace qx {

QString NazwaBiezacegoRejestruVAT;

namespace {

// Reads on the editing connection; any failure reads as no rows.
template <class F>
QList<TPozycjaDynamiczna> czytaj(const QString& sql, const QVariantList& wartosci, F wiersz)
{
    QList<TPozycjaDynamiczna> lista;
    if (!DataM)
        return lista;
    try {
        auto r = DataM->EditConnection.Execute(sql, qx::db::Params(wartosci));
        for (; !r.eof(); r.next())
            lista << wiersz(r);
    } catch (const std::exception&) {
        lista.clear();
    }
    return lista;
}

} // namespace

QList<TPozycjaDynamiczna> DzialalnosciUdzialowca(int idUdzialowca, const QDate& pierwszyDzien)
{
    // The owners' subsystem registers the procedure; until then no item.
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_DzialalnosciPobierz"));
    if (procedura.isEmpty())
        return {};
    return czytaj(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?"),
                  {idUdzialowca, pierwszyDzien.toString(QStringLiteral("yyyyMMdd"))}, [](auto& r) {
                      TPozycjaDynamiczna p;
                      p.Id = r.value(0).toInt();
                      p.Tytul = r.value(1).toString();
                      return p;
                  });
}

QList<TPozycjaDynamiczna> UdzialowcyFirmy(int idFirmy, const QDate& pierwszyDzien, const QDate& ostatniDzien)
{
    const QString sql = QStringLiteral(
        "SELECT DISTINCT u.ID, u.NAZWISKO, u.IMIE_1 FROM RV_UDZIALY s "
        "JOIN RV_UDZIALOWIEC u ON u.ID = s.ID_UDZIALOWCA "
        "WHERE s.ID_REMANENTU IN ("
        "  SELECT r.ID FROM RV_REMANENT r WHERE r.ID_FIRMY = ? AND r.DATA <= ? "
        "  AND NOT EXISTS (SELECT 1 FROM RV_REMANENT p WHERE p.ID_FIRMY = r.ID_FIRMY AND p.DATA <= ? "
        "                  AND (p.DATA > r.DATA OR (p.DATA = r.DATA AND p.ID > r.ID)))"
        "  UNION SELECT r.ID FROM RV_REMANENT r WHERE r.ID_FIRMY = ? AND r.DATA >= ? AND r.DATA <= ?) "
        "ORDER BY u.ID");
    return czytaj(sql, {idFirmy, ostatniDzien, ostatniDzien, idFirmy, pierwszyDzien, ostatniDzien},
                  [](auto& r) {
                      TPozycjaDynamiczna p;
                      p.Id = r.value(0).toInt();
                      p.Tytul = r.value(1).toString().trimmed() + u' ' + r.value(2).toString().trimmed();
                      return p;
                  });
}

QList<TPozycjaDynamiczna> RejestryVatFirmy(int idFirmy)
{
    return czytaj(QStringLiteral("SELECT ID, NAZWA, WARIANT_VAT7 FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? "
                                 "ORDER BY NAZWA"),
                  {idFirmy}, [](auto& r) {
                      TPozycjaDynamiczna p;
                      p.Id = r.value(0).toInt();
                      p.Tytul = r.value(1).toString();
                      const int wariant = r.value(2).toInt();
                      p.Obrazek = ObrazekRejestruVat(wariant);
                      p.IkonaWstazki = IkonaRejestruVatWstazki(wariant);
                      return p;
                  });
}

int ObrazekRejestruVat(int wariant)
{
    if (wariant == 1)
        return 0;
    if (wariant == 4 || wariant == 5)
        return 2;
    return 1;
}

int IkonaRejestruVatWstazki(int wariant)
{
    return 401 + ObrazekRejestruVat(wariant);
}

QString AkceleratorRejestru(int numer)
{
    return QString(QChar(numer < 9 ? u'1' + numer : u'A' + (numer - 9)));
}

} // namespace qx
