// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionaries' rows of a firm that go when the firm is deleted: its
// classification categories with their trees and links (this program's own),
// and its contractors with their contacts and accounts (shared with the
// sibling products, so they go only with the FIRMA row). Children are
// registered after their parents: the newest registration is cleared first.
#include "dictionaries/registration.h"
#include "framework/browser/record_services.h"

namespace qx::dictionaries {

void registerFirmDataTables()
{
    const QString kategorie = QStringLiteral("select ID from RV_GRUPA_KLASYFIKACJI where ID_FIRMY = :firma");
    // A link names a classification of the firm's categories, or (negated)
    // the category itself as its marker.
    const QString linki = QStringLiteral("ID_KLASYFIKACJI in (select ID from RV_KLASYFIKACJA where "
                                         "ID_GRUPY_KLASYFIKACJI in (")
                          + kategorie + QStringLiteral(")) or -ID_KLASYFIKACJI in (") + kategorie
                          + QStringLiteral(")");
    DodajTabeleDanychFirmy(QStringLiteral("RV_GRUPA_KLASYFIKACJI"), QStringLiteral("ID_FIRMY"));
    DodajWarunekDanychFirmy(QStringLiteral("RV_KLASYFIKACJA"),
                            QStringLiteral("ID_GRUPY_KLASYFIKACJI in (") + kategorie + QStringLiteral(")"));
    DodajWarunekDanychFirmy(QStringLiteral("RV_KLASYFIKACJA_ZAPISU"), linki);
    DodajWarunekDanychFirmy(QStringLiteral("RV_KLASYFIKACJA_ZDARZENIA"), linki);

    const QString kontrahenci =
        QStringLiteral("ID_KONTRAHENTA in (select ID_KONTRAHENTA from KONTRAHENT where ID_FIRMY = :firma)");
    DodajTabeleWspolnaFirmy(QStringLiteral("KONTRAHENT"), QStringLiteral("ID_FIRMY = :firma"));
    DodajTabeleWspolnaFirmy(QStringLiteral("RACHUNEK_KONTRAHENTA"), kontrahenci);
    DodajTabeleWspolnaFirmy(QStringLiteral("KONTAKT"), kontrahenci);
}

} // namespace qx::dictionaries
