// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/rights.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/data/query.h"
#include "core/messages/emess_out.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"

namespace qx {

namespace {

void logujDlaProgramisty(const QString& text)
{
    if (DataM)
        DataM->DeveloperLog(text);
}

void zliczUzycie(const QString& kod)
{
    if (UslugiOknaGlownego.ZliczUzycieUprawnienia)
        UslugiOknaGlownego.ZliczUzycieUprawnienia(kod);
}

bool regulaDokFinUdzialowca(const QString& przyrostek)
{
    UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca(AktualnyUdzialowiec.Id, przyrostek);
    return true;
}

} // namespace

bool DostepDoAkcji(const QString& kod, int idKontekstu)
{
    // Without the procedure nothing is allowed.
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_DostepDoAkcjiZGrupami"));
    if (procedura.isEmpty())
        return false;
    try {
        Tex q(QStringLiteral("exec ") + procedura + QStringLiteral(" :kod, :kontekst, :uzytkownik"),
              QVariantMap{{QStringLiteral("kod"), kod},
                          {QStringLiteral("kontekst"), idKontekstu},
                          {QStringLiteral("uzytkownik"), AktualnyUzytkownik.Id}});
        if (q.Eof())
            return false;
        return q.FieldByName(QStringLiteral("WYNIK")).AsInteger() != 0;
    } catch (...) {
        return false;
    }
}

QString KomunikatOdmowy(const QString& kod)
{
    try {
        Tex q(QStringLiteral(" select TEKST from RV_UPRAWNIENIE where KOD = :kod"), QVariantMap{{QStringLiteral("kod"), kod}});
        if (!q.Eof())
            return QStringLiteral("Brak uprawnień do wykonania operacji :\n\r\"")
                   + q.Field(0).AsString() + u'"';
    } catch (...) {
    }
    return QStringLiteral("Brak uprawnień do wykonania tej operacji!");
}

QString KodFormatki(int typObiektu)
{
    try {
        Tex q(QStringLiteral(" select distinct KOD from RV_FORMS_BROWS where ID = :typ"),
              QVariantMap{{QStringLiteral("typ"), typObiektu}});
        if (!q.Eof())
            return q.Field(0).AsString();
    } catch (...) {
    }
    return {};
}

int IdentyfikatorKontekstu()
{
    switch (RodzajKontekstu()) {
    case KontekstFirmy:
        return AktualnaFirma.Id;
    case KontekstUdzialowca:
        return AktualnyUdzialowiec.Id;
    default:
        return 0;
    }
}

void SprawdzUprawnienieFormatki(int typObiektu, const QString& przyrostek, int kontekst)
{
    logujDlaProgramisty(przyrostek);
    switch (typObiektu) {
    case 19:
        if (kontekst == 1)
            SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Jazd") + przyrostek, true, 0);
        else if (kontekst == 0)
            SprawdzUprawnienie(QStringLiteral("RV.Fm.KartotFirm.Sam") + przyrostek, true, 0);
        break;
    case 30:
        if (KontekstJestFirma()) {
            SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.PrzeglDekl") + przyrostek, true, 0);
            return;
        }
        if (KontekstJestUdzialowiec()) {
            SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.PrzeglDekl") + przyrostek, true, 0);
            return;
        }
        break;
    case 36:
        // Until the financial documents install their rule, the general rule
        // stands for it rather than letting everything through.
        if (KontekstJestUdzialowiec() && UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca) {
            UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca(AktualnyUdzialowiec.Id, przyrostek);
            return;
        }
        break;
    case 66:
        SprawdzUprawnienie((KontekstOkna != 0 ? QStringLiteral("RV.Ud.Op.PodstZUSUd")
                                              : QStringLiteral("RV.Ud.Op.ZUSStd"))
                               + przyrostek,
                           true, 0);
        break;
    default:
        break;
    }

    const QString kod = KodFormatki(typObiektu) + przyrostek;
    zliczUzycie(kod);
    if (DostepDoAkcji(kod, IdentyfikatorKontekstu()))
        return;
    throw EMessOut(KomunikatOdmowy(kod));
}

bool SprawdzUprawnienie(const QString& kod, bool zglaszaj, int idKontekstu)
{
    logujDlaProgramisty(kod);
    if (idKontekstu == 0)
        idKontekstu = KontekstJestFirma() ? AktualnaFirma.Id : AktualnyUdzialowiec.Id;
    else if (idKontekstu < 0)
        idKontekstu = -idKontekstu;
    const bool ma = DostepDoAkcji(kod, idKontekstu);
    if (!ma && zglaszaj)
        throw EMessOut(KomunikatOdmowy(kod));
    return ma;
}

bool MoznaEdytowac(int typObiektu)
{
    try {
        const QString kod = KodFormatki(typObiektu);
        logujDlaProgramisty(kod);
        if (kod == QLatin1String("RV.Fm.Op.DokFin") && KontekstJestUdzialowiec()
            && UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca)
            return regulaDokFinUdzialowca(QStringLiteral(".Edy"));
        return DostepDoAkcji(kod + QStringLiteral(".Edy"), IdentyfikatorKontekstu());
    } catch (...) {
        return false;
    }
}

void SprawdzWarunekDostepu(int id, const QString& warunek)
{
    if (warunek.trimmed().isEmpty())
        return;
    Tex q(QStringLiteral("select :id where :id in ") + warunek, QVariantMap{{QStringLiteral("id"), id}});
    if (q.Eof())
        throw EMessOut(QStringLiteral("Brak uprawnień do wykonania tej operacji"));
}

} // namespace qx
