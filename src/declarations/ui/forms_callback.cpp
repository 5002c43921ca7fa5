// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/forms_callback.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/errors/special_folders.h"
#include "core/session/session_records.h"
#include "declarations/declaration_services.h"
#include "declarations/forms_engine.h"
#include "dictionaries_ui/pick_list_window.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "owners_ui/deduction_registers_window.h"
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QNetworkInformation>
#include <QSettings>
#include <QUrl>
#include <functional>
#include <utility>

namespace qx::declarations_ui {

namespace {

using qx::db::Params;
using namespace qx::declarations;

QString FolderFormularzy()
{
    return QDir(TDataM::ProgramDir()).filePath(QStringLiteral("Formularze")) + u'/';
}

// Name and second column of the chosen row, joined by a bar; empty when the
// user chose nothing or the row is gone.
QString WierszWyboru(const QString& sql, const QVariant& klucz)
{
    Tex q(sql, Params(QVariantList{klucz}));
    return q.Eof() ? QString() : q.Field(0).AsString() + u'|' + q.Field(1).AsString();
}

QString WybranyUrzad(const QString& sql)
{
    const QString id = SelectFromBrowser(5, QStringLiteral("0"), nullptr, false, 0, nullptr);
    if (id.isEmpty() || id.toInt() == 0)
        return {};
    return WierszWyboru(sql, id.toInt());
}

QString KwotaEwidencji(const QString& a1, const QString& a2)
{
    return PobierzKwoteEwidencji(AktualnyUdzialowiec.Id, a1, a2);
}

QString JestPolaczenie()
{
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance())
        return QStringLiteral("0");
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online
               ? QStringLiteral("1")
               : QStringLiteral("0");
}

using Polecenie = std::function<QString(const QString& a1, const QString& a2)>;

// In the order the names are compared; "TypDokumentuTozsamosci" last.
const std::vector<std::pair<QString, Polecenie>>& Polecenia()
{
    static const std::vector<std::pair<QString, Polecenie>> p{
        {QStringLiteral("WywolajEwidencje"),
         [](const QString& a1, const QString& a2) {
             bool ok = false;
             const int id = a1.toInt(&ok);
             if (!ok)
                 return QString();
             return owners_ui::WywolajEwidencjeOdliczen(id) ? KwotaEwidencji(a1, a2) : QStringLiteral("N");
         }},
        {QStringLiteral("KwotaEwidencji"), KwotaEwidencji},
        {QStringLiteral("KwotaEwidencjiPIT_O"),
         [](const QString& a1, const QString& a2) {
             return PobierzKwoteEwidencjiPIT_O(AktualnyUdzialowiec.Id, a1, a2);
         }},
        {QStringLiteral("OpracujBledy"),
         [](const QString& a1, const QString&) {
             PokazBledyFormularza(a1);
             return QString();
         }},
        {QStringLiteral("OOP"),
         [](const QString&, const QString&) {
             const QString adres = QSettings().value(QStringLiteral("Formularze/AdresListyOPP")).toString().trimmed();
             if (!adres.isEmpty())
                 QDesktopServices::openUrl(QUrl(adres));
             return QString();
         }},
        {QStringLiteral("WywolajListeUS"),
         [](const QString&, const QString&) {
             TListaParametrow::Dodaj(QStringLiteral("CoWybrac"), QStringLiteral("US"));
             return WybranyUrzad(QStringLiteral("SELECT NAZWA, KOD_US FROM URZEDY WHERE ID_URZEDU = ?"));
         }},
        {QStringLiteral("WywolajListeNaczelnikow"),
         [](const QString&, const QString&) {
             return WybranyUrzad(QStringLiteral("SELECT U.NAZWA, K.NACZELNIK FROM URZEDY U, KODY_US K "
                                                "WHERE K.ID = U.KOD_US AND U.ID_URZEDU = ?"));
         }},
        {QStringLiteral("ToUpperCase"),
         [](const QString& a1, const QString&) { return QLocale(QLocale::Polish).toUpper(a1); }},
        {QStringLiteral("WywolajListeKrajow"),
         [](const QString&, const QString&) {
             const QString symbol = SelectFromBrowser(39, QStringLiteral("0"), nullptr, false, 0, nullptr);
             if (symbol.isEmpty() || symbol == QStringLiteral("0"))
                 return QString();
             return WierszWyboru(QStringLiteral("SELECT NAZWA, SYM_KRAJU FROM KRAJE WHERE SYM_KRAJU = ?"), symbol);
         }},
        {QStringLiteral("SprawdzPolaczenieZInternetem"), [](const QString&, const QString&) { return JestPolaczenie(); }},
        {QStringLiteral("UsunZnakZLancucha"),
         [](const QString& a1, const QString& a2) { return a2.isEmpty() ? a1 : QString(a1).remove(a2); }},
        {QStringLiteral("GetAppPath"),
         [](const QString&, const QString&) {
             return QDir(TDataM::ProgramDir()).filePath(QStringLiteral("XSD")) + u'/';
         }},
        {QStringLiteral("GetWzorcePath"),
         [](const QString&, const QString&) {
             const QString folder = QSettings().value(QStringLiteral("Formularze/FolderWzorcow")).toString().trimmed();
             return FolderSpecjalny(35) + QStringLiteral("/OR-TUS/") + folder + u'/';
         }},
        {QStringLiteral("GetTempPath"),
         [](const QString&, const QString&) { return DataM ? DataM->TempDir() : QString(); }},
        {QStringLiteral("DecimalString"),
         [](const QString& a1, const QString&) { return QString(a1).replace(u',', u'.'); }},
        {QStringLiteral("ObliczPodatek"),
         [](const QString& a1, const QString& a2) {
             return QLocale().toString(ObliczPodatekDeklaracji(a1, a2) * 100, 'g', 15).remove(QLocale().groupSeparator());
         }},
        {QStringLiteral("TypDokumentuTozsamosci"),
         [](const QString&, const QString&) {
             dictionaries_ui::TFListaWyboru lista;
             lista.RodzajListy = 1001;
             return lista.exec() == QDialog::Accepted ? lista.WybranaPozycja : QString();
         }},
    };
    return p;
}

} // namespace

void InicjujSilnikFormularzy(quintptr oknoGlowne)
{
    ZaladujSilnikFormularzy(oknoGlowne);
    auto* s = AktywnySilnikFormularzy();
    if (!s)
        return;
    const QByteArray folder = FolderFormularzy().toUtf8();
    s->formsSetProjectsPath(folder);
    s->formsSetConfigPath(folder);
    // The engine works on the program's session; no connection text leaves it.
    s->formsSetConnectionType(1, {});
    s->formsSetCountProcedureName(QByteArrayLiteral("RV_D_DeklaracjaOblicz"));
    s->formsSetStoreConfigProcedureName(QByteArrayLiteral("rv_set_parametr_deklaracji"));
    s->formsSetBCBExternalProcedure(ObsluzPolecenieFormularza);
}

void ObsluzPolecenieFormularza(const QString& polecenie, const QString& a1, const QString& a2, QByteArray& odpowiedz)
{
    odpowiedz.clear();
    for (const auto& [nazwa, fn] : Polecenia()) {
        if (nazwa == polecenie) {
            odpowiedz = fn(a1, a2).left(NajdluzszaOdpowiedzPolecenia).toUtf8();
            return;
        }
    }
}

int PobierzXMLFormularza(QString& xml)
{
    xml.clear();
    auto* s = AktywnySilnikFormularzy();
    if (!s)
        return 0;
    const QByteArray tekst = s->getXML();
    xml = QString::fromUtf8(tekst);
    return int(tekst.size());
}

} // namespace qx::declarations_ui
