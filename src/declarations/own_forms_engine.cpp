// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/own_forms_engine.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "declarations/declaration_procedures.h"
#include "declarations/xml_validation.h"
#include "platform/db/connection.h"
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qx::declarations {

TUslugiSilnikaFormularzy UslugiSilnikaFormularzy;

namespace {

QDate DataZDni(int dni)
{
    return dni == 0 ? QDate() : QDate(1899, 12, 30).addDays(dni);
}

QString Tekst(const QByteArray& b)
{
    return QString::fromUtf8(b);
}

// The session's connection for the engine's procedures; none outside a
// session.
qx::db::Connection* polaczenieSilnika()
{
    return DataM ? &DataM->EditConnection.Physical() : nullptr;
}

} // namespace

QList<QPair<QString, QString>> WartosciWKolejnosci(const TModulUruchomienia& m)
{
    QList<QPair<QString, QString>> wynik;
    QSet<QString> zTabeli;
    if (m.Modul) {
        for (const auto& p : m.Modul->Pola()) {
            zTabeli.insert(p.Id);
            if (auto it = m.Wartosci.constFind(p.Id); it != m.Wartosci.cend())
                wynik.append({p.Id, *it});
        }
    }
    for (auto it = m.Wartosci.cbegin(); it != m.Wartosci.cend(); ++it)
        if (!zTabeli.contains(it.key()))
            wynik.append({it.key(), it.value()});
    return wynik;
}

// Every run begins with a fresh declaration; the set-up stays.
void SilnikFormularzy::formsInit(quintptr, quintptr)
{
    moduly_.clear();
    komunikaty_.clear();
    modulOdczytu_ = 0;
    poleOdczytu_ = -1;
    komunikatOdczytu_ = 0;
}

void SilnikFormularzy::formsFinish()
{
    formsInit(0, 0);
}

void SilnikFormularzy::formsAddModule(const QByteArray& modul)
{
    const QString nazwa = Tekst(modul);
    TModulUruchomienia m{nazwa, UtworzModulFormularza(nazwa), {}};
    // A new form starts from the inputs the holder's last one kept; stored
    // values added next replace them.
    if (m.Modul && !proceduraParametrow_.isEmpty())
        if (auto* c = polaczenieSilnika())
            m.Wartosci = ParametryDeklaracji(*c, kontekst_.IdPodatnika, nazwa);
    moduly_.push_back(std::move(m));
}

void SilnikFormularzy::formsAddValue(const QByteArray& nazwa, const QByteArray& wartosc)
{
    // A value before any module has no form to belong to.
    if (!moduly_.empty())
        moduly_.back().Wartosci.insert(Tekst(nazwa), Tekst(wartosc));
}

void SilnikFormularzy::formsSetConnectionType(int, const QByteArray&) {}

void SilnikFormularzy::formsSetCountProcedureName(const QByteArray& nazwa)
{
    proceduraObliczenia_ = Tekst(nazwa);
}

void SilnikFormularzy::formsSetStoreConfigProcedureName(const QByteArray& nazwa)
{
    proceduraParametrow_ = Tekst(nazwa);
}

int SilnikFormularzy::formsRunForms()
{
    const int wybor = UslugiSilnikaFormularzy.PokazFormularze.wywolaj(*this);
    modulOdczytu_ = 0;
    poleOdczytu_ = -1;
    komunikatOdczytu_ = 0;
    return wybor;
}

int SilnikFormularzy::formsGetValue(QByteArray& nazwa, QByteArray& wartosc)
{
    while (modulOdczytu_ < moduly_.size()) {
        const auto& m = moduly_[modulOdczytu_];
        if (poleOdczytu_ < 0) {
            poleOdczytu_ = 0;
            nazwa = QByteArrayLiteral("Formularz");
            wartosc = m.Nazwa.toUtf8();
            return 1;
        }
        const auto wartosci = WartosciWKolejnosci(m);
        if (poleOdczytu_ < wartosci.size()) {
            const auto& [id, w] = wartosci[poleOdczytu_++];
            nazwa = id.toUtf8();
            wartosc = w.toUtf8();
            return 2;
        }
        ++modulOdczytu_;
        poleOdczytu_ = -1;
    }
    return 4;
}

void SilnikFormularzy::formsRunPrint(int rodzaj, const QByteArray& tekst)
{
    UslugiSilnikaFormularzy.Drukuj.wywolaj(*this, rodzaj, Tekst(tekst));
}

QByteArray SilnikFormularzy::getXML()
{
    for (const auto& m : moduly_)
        if (m.Modul)
            if (auto xml = m.Modul->Xml(kontekst_, m.Wartosci); !xml.isEmpty())
                return xml;
    return {};
}

void SilnikFormularzy::formsAddMessage(const QByteArray (&t)[8])
{
    komunikaty_.append({Tekst(t[0]), Tekst(t[1]), Tekst(t[2]), Tekst(t[3]), Tekst(t[4]), Tekst(t[5]), Tekst(t[6]),
                        Tekst(t[7])});
}

int SilnikFormularzy::formsGetMessage(QByteArray (&t)[8])
{
    if (komunikatOdczytu_ >= komunikaty_.size())
        return 4;
    const auto& k = komunikaty_[komunikatOdczytu_++];
    const QString* teksty[8] = {&k.Zrodlo, &k.Rodzaj, &k.Nazwa, &k.Tekst, &k.Opis, &k.Pole, &k.Przycisk, &k.Procedura};
    for (int i = 0; i < 8; ++i)
        t[i] = teksty[i]->toUtf8();
    return 2;
}

void SilnikFormularzy::formsSetContext(int idPodatnika, int idUzytkownika, int dodatkowy, int data1, int data2,
                                       int data3)
{
    kontekst_.IdPodatnika = idPodatnika;
    kontekst_.IdUzytkownika = idUzytkownika;
    kontekst_.Dodatkowy = dodatkowy;
    kontekst_.Data1 = DataZDni(data1);
    kontekst_.Data2 = DataZDni(data2);
    kontekst_.Data3 = DataZDni(data3);
}

void SilnikFormularzy::formsSetProjectsPath(const QByteArray& folder)
{
    folderProjektow_ = Tekst(folder);
}

void SilnikFormularzy::formsSetConfigPath(const QByteArray& folder)
{
    folderKonfiguracji_ = Tekst(folder);
}

void SilnikFormularzy::formsSetBCBExternalProcedure(WywolanieSilnika wywolanie)
{
    kontekst_.Wywolanie = std::move(wywolanie);
}

void SilnikFormularzy::Oblicz()
{
    oblicz(polaczenieSilnika());
}

void SilnikFormularzy::Oblicz(qx::db::Connection& c)
{
    oblicz(&c);
}

void SilnikFormularzy::oblicz(qx::db::Connection* c)
{
    QList<TKomunikatFormularza> komunikaty;
    const QString procedura = proceduraObliczenia_.isEmpty() ? QString() : ProceduraProgramu(proceduraObliczenia_);
    TKontekstFormularza kontekst = kontekst_;
    kontekst.Polaczenie = c;
    for (auto& m : moduly_) {
        if (!m.Modul)
            continue;
        if (procedura.isEmpty() || !c) {
            m.Modul->Oblicz(kontekst, m.Wartosci, komunikaty);
        } else {
            auto r = c->exec(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?, ?, ?, ?, ?, ?, ?"),
                             qx::db::Params(ArgumentyObliczenia(m.Nazwa, kontekst_, m.Wartosci)));
            WynikObliczenia(r, m.Wartosci, komunikaty);
        }
        walidujXml(m, komunikaty);
    }
    komunikaty_ = std::move(komunikaty);
}

void SilnikFormularzy::walidujXml(TModulUruchomienia& m, QList<TKomunikatFormularza>& komunikaty) const
{
    const QString schemat = m.Modul->PlikSchematu();
    if (schemat.isEmpty())
        return;
    QString plik;
    for (const char* polecenie : {"GetWzorcePath", "GetAppPath"}) {
        const QString folder = kontekst_.Polecenie(QLatin1String(polecenie));
        if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(schemat))) {
            plik = QDir(folder).filePath(schemat);
            break;
        }
    }
    if (plik.isEmpty()) {
        m.Wartosci[QStringLiteral("PCzymWalidowane")] = QString();
        return;
    }
    // The file the check reads lives in the program's private folder.
    const QString roboczy = DataM ? DataM->TempDir() + QStringLiteral("xmlToValidate.xml") : QString();
    komunikaty += WalidujXml(m.Modul->Xml(kontekst_, m.Wartosci), plik, roboczy);
    m.Wartosci[QStringLiteral("PCzymWalidowane")] = QStringLiteral("1");
}

void SilnikFormularzy::ZapamietajParametry()
{
    const QString procedura = proceduraParametrow_.isEmpty() ? QString() : ProceduraProgramu(proceduraParametrow_);
    auto* c = polaczenieSilnika();
    if (procedura.isEmpty() || !c)
        return;
    for (const auto& m : moduly_) {
        if (!m.Modul)
            continue;
        for (const auto& p : m.Modul->Pola())
            if (p.Zapamietywane && !p.Wyliczane)
                c->exec(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?, ?, ?"),
                        qx::db::Params(QVariantList{kontekst_.IdPodatnika, m.Nazwa, p.Id, m.Wartosci.value(p.Id)}));
    }
}

void ZainstalujWlasnySilnikFormularzy()
{
    UstawFabrykeSilnika([] { return std::make_unique<SilnikFormularzy>(); });
}

} // namespace qx::declarations
