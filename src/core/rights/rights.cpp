// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rights/rights.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/data/query.h"
#include "core/messages/emess_out.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include <QHash>

namespace qx {

namespace {

void logujDlaProgramisty(const QString& text)
{
    if (DataM)
        DataM->DeveloperLog(text);
}

void zliczUzycie(const QString& kod)
{
    UslugiOknaGlownego.ZliczUzycieUprawnienia.wywolajLubPomin(kod);
}

bool regulaDokFinUdzialowca(const QString& przyrostek)
{
    UslugiOknaGlownego.SprawdzUprawnienieDokFinUdzialowca.wywolajLubPomin(AktualnyUdzialowiec.Id, przyrostek);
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

namespace {
QHash<int, RegulaUprawnienFormatki>& regulyFormatek()
{
    static QHash<int, RegulaUprawnienFormatki> reguly;
    return reguly;
}
} // namespace

void DodajReguleUprawnienFormatki(int typObiektu, RegulaUprawnienFormatki regula)
{
    regulyFormatek().insert(typObiektu, std::move(regula));
}

void SprawdzUprawnienieFormatki(int typObiektu, const QString& przyrostek, int kontekst)
{
    logujDlaProgramisty(przyrostek);
    const auto regula = regulyFormatek().constFind(typObiektu);
    if (regula != regulyFormatek().cend() && (*regula)(przyrostek, kontekst))
        return;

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
