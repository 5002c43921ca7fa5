// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/session_records.h"

namespace qx {

TAktualnaFirma AktualnaFirma;
TAktualnyUdzialowiec AktualnyUdzialowiec;
TAktualnyUzytkownik AktualnyUzytkownik;
TAktualnePolaczenie AktualnePolaczenie;

QDate AktualnyMiesiac;
std::uint16_t AktualnyMiesiacNr = 0;
std::uint16_t AktualnyRok = 0;
QDate AktualnyKoniecMiesiaca;

int KontekstOkna = 0;
QString KontekstOknaTekst;

const QStringList NazwyWariantowVAT7 = {
    QStringLiteral("Brak"),
    QStringLiteral("Dostawa towarów/usług"),
    QStringLiteral("Nabycie - pozostałe"),
    QStringLiteral("Nabycie ŚT - krajowy"),
    QStringLiteral("Nabycie ŚT - WNT"),
    QStringLiteral("Nabycie - odwrotne obciążenie"),
};

const QStringList NazwyTypowVAT = {
    QStringLiteral("Brak"),
    QStringLiteral("Sprzedaż krajowa"),
    QStringLiteral("Sprzedaż WDT"),
    QStringLiteral("Eksport poza UE"),
    QStringLiteral("Zakup krajowy"),
    QStringLiteral("Zakup WNT"),
    QStringLiteral("Import Usług"),
    QStringLiteral("Dostawa towarów (C2.12)"),
    QStringLiteral("Sprzedaż Poza Terytorium Kraju"),
    QStringLiteral("Import towarów (art.33a)"),
    QStringLiteral("Wiele pozycji VAT"),
};

const QString ProgramTitle = QStringLiteral("QX-PeLtO dla Windows");
const QString NazwaProgramu = QStringLiteral("QX-PeLtO");
const QString ProgramVersion = QStringLiteral("8.00.0");
const QString KodProgramu = QStringLiteral("19");
const QString NazwaPlikuUstawien = QStringLiteral("pelto.ini");
const QString NazwaPlikuSiatek = QStringLiteral("pilto.ini");
const QString ProceduraNowegoId = QStringLiteral("rv_max");

} // namespace qx
