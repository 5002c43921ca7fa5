// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/statements/statement_items.h"

namespace qx::vat {

const QStringList& KolumnyPozycjiZestawienia()
{
    static const QStringList k{
        QStringLiteral("ID"),          QStringLiteral("DATA_ZAPISU"),    QStringLiteral("NR_DOKUMENTU"),
        QStringLiteral("NR_ZAPISU_KSIEGI"), QStringLiteral("ID_ZAPISU"), QStringLiteral("NR_POZYCJI_ZESTAWIENIA"),
        QStringLiteral("KONTRAHENT_NIP"), QStringLiteral("N22"),         QStringLiteral("V22"),
        QStringLiteral("N12"),         QStringLiteral("V12"),            QStringLiteral("N7"),
        QStringLiteral("V7"),          QStringLiteral("N5"),             QStringLiteral("V5"),
        QStringLiteral("N3"),          QStringLiteral("V3"),             QStringLiteral("N0"),
        QStringLiteral("N0E"),         QStringLiteral("NZW"),            QStringLiteral("NNP"),
        QStringLiteral("WARTOSC_NETTO"), QStringLiteral("WARTOSC_BRUTTO"), QStringLiteral("WARTOSC_VAT"),
        QStringLiteral("POCZATEK_KONIEC"), QStringLiteral("ID_FIRMY"),   QStringLiteral("FISKALNY"),
        QStringLiteral("N23"),         QStringLiteral("V23"),            QStringLiteral("N8"),
        QStringLiteral("V8"),          QStringLiteral("N5N"),            QStringLiteral("V5N")};
    return k;
}

QString ZrodloPozycjiZestawienia()
{
    return QStringLiteral("select ") + KolumnyPozycjiZestawienia().join(QStringLiteral(", "))
           + QStringLiteral(" from RV_V_POZYCJE_ZESTAWIENIA");
}

QString FiltrPozycjiZestawienia()
{
    // The view carries the statement's firm without the buffer's sign, so
    // the index on it serves.
    return QStringLiteral("ID_FIRMY_ABS = :firma");
}

QVariantMap ParametryPozycjiZestawienia(int idFirmy)
{
    return {{QStringLiteral("firma"), idFirmy}};
}

QString ZapytanieZestawieniaPozycji()
{
    return QStringLiteral("select ID from RV_ZAPIS where ID = :id");
}

} // namespace qx::vat
