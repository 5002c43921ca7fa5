// SPDX-License-Identifier: GPL-3.0-or-later
// The keys, types, scopes and defaults of the program-wide option set.
#include "core/common/sql_literals.h"
#include "core/errors/special_folders.h"
#include "core/settings/program_options.h"

namespace qx {

TOpcjeProgramu OpcjeProgramu;
std::function<void()> OdswiezPlanZadan;

bool TOpcjeProgramu::Monitorowany(int objectType) const
{
    for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
        if (TypyMonitorowane[i] == objectType)
            return Monit[i] != 0;
    return false;
}

QString DomyslnyKatalogArchiwum()
{
    const QString dokumenty = FolderSpecjalny(5);
    return dokumenty.isEmpty() ? QString() : dokumenty + QStringLiteral("/QX-Pelto/Archiwa");
}

namespace {

using T = TOpcjeProgramu;
enum Flags { None = 0, PerUser = 1, Sms = 2, Protected = 4 };

OpcjaProgramu row(const QString& key, TypWartosci type, std::function<QVariant()> def,
                  std::function<QVariant(const T&)> get, std::function<void(T&, const QVariant&)> set,
                  int flags)
{
    return {key,        type, (flags & PerUser) != 0, (flags & Sms) != 0, (flags & Protected) != 0,
            std::move(def), std::move(get), std::move(set)};
}

OpcjaProgramu integer(const QString& key, int T::*member, int def, int flags = None)
{
    return row(key, TypWartosci::Calkowita, [def] { return QVariant(def); },
               [member](const T& o) { return QVariant(o.*member); },
               [member](T& o, const QVariant& v) { o.*member = v.toInt(); }, flags);
}

OpcjaProgramu text(const QString& key, QString T::*member, std::function<QVariant()> def,
                   int flags = None)
{
    return row(key, TypWartosci::Tekst, std::move(def),
               [member](const T& o) { return QVariant(o.*member); },
               [member](T& o, const QVariant& v) { o.*member = v.toString(); }, flags);
}

OpcjaProgramu text(const QString& key, QString T::*member, const QString& def, int flags = None)
{
    return text(key, member, [def] { return QVariant(def); }, flags);
}

std::vector<OpcjaProgramu> build()
{
    std::vector<OpcjaProgramu> t;
    // Interface and data entry.
    t.push_back(integer(QStringLiteral("Akronimy"), &T::Akronimy, 0));
    t.push_back(integer(QStringLiteral("InformujOKontekscie"), &T::InformujOKontekscie, 0));
    t.push_back(integer(QStringLiteral("NoweIkony"), &T::NoweIkony, 2, PerUser));
    t.push_back(integer(QStringLiteral("MinimalizujWstazke"), &T::MinimalizujWstazke, 2, PerUser));
    t.push_back(integer(QStringLiteral("PokazTapete"), &T::PokazTapete, 1));
    t.push_back(integer(QStringLiteral("UruchomPulpitInformacyjnyNaStarcie"),
                        &T::UruchomPulpitInformacyjnyNaStarcie, 1));
    t.push_back(integer(QStringLiteral("PodpowiedzAdresu"), &T::PodpowiedzAdresu, 0));
    t.push_back(integer(QStringLiteral("UzupelniajWojewodztwo"), &T::UzupelniajWojewodztwo, 0));
    t.push_back(integer(QStringLiteral("NieUzywajMarzy"), &T::NieUzywajMarzy, 0));
    t.push_back(integer(QStringLiteral("DrukujWartoscZakupu"), &T::DrukujWartoscZakupu, 0));
    t.push_back(integer(QStringLiteral("VATzKsiegowymi"), &T::VATzKsiegowymi, 0));
    t.push_back(text(QStringLiteral("KatalogZrzutow"), &T::KatalogZrzutow,
                     [] { return QVariant(FolderSpecjalny(5)); }));
    t.push_back(integer(QStringLiteral("KomunikacjaZRuleniem"), &T::KomunikacjaZRuleniem, 0));
    t.push_back(text(QStringLiteral("SerwerRulena"), &T::SerwerRulena, QString()));
    t.push_back(text(QStringLiteral("BazaRulena"), &T::BazaRulena, QString()));

    // Declarations and e-declarations.
    t.push_back(integer(QStringLiteral("DokladnoscUdzialow"), &T::DokladnoscUdzialow, 4));
    t.push_back(integer(QStringLiteral("FiltrPoDacieDo"), &T::FiltrPoDacieDo, 0));
    t.push_back(integer(QStringLiteral("Separator"), &T::Separator, 0));
    t.push_back(integer(QStringLiteral("StatusPapierowych"), &T::StatusPapierowych, 0));
    t.push_back(integer(QStringLiteral("WyborDeklaracji"), &T::WyborDeklaracji, 0));
    t.push_back(integer(QStringLiteral("UzywajEDeklaracji"), &T::UzywajEDeklaracji, 0));
    t.push_back(integer(QStringLiteral("OstrzegajOEDeklaracjach"), &T::OstrzegajOEDeklaracjach, 1));
    t.push_back(integer(QStringLiteral("RaportEDeklaracji"), &T::RaportEDeklaracji, 1));
    t.push_back(integer(QStringLiteral("TimeOutEDeklaracji"), &T::TimeOutEDeklaracji, 10));
    t.push_back(integer(QStringLiteral("IleProb"), &T::IleProb, 1));
    t.push_back(integer(QStringLiteral("Waliduj"), &T::Waliduj, 1));
    t.push_back(row(QStringLiteral("RokFiltraEDeklaracji"), TypWartosci::Calkowita,
                    [] { return QVariant(QDate::currentDate().year()); },
                    [](const T& o) { return QVariant(o.RokFiltraEDeklaracji); },
                    [](T& o, const QVariant& v) { o.RokFiltraEDeklaracji = v.toInt(); }, None));

    // Document monitoring.
    for (std::size_t i = 0; i < TypyMonitorowane.size(); ++i)
        t.push_back(row(QStringLiteral("Monit ") + QString::number(TypyMonitorowane[i]),
                        TypWartosci::Calkowita, [] { return QVariant(0); },
                        [i](const T& o) { return QVariant(o.Monit[i]); },
                        [i](T& o, const QVariant& v) { o.Monit[i] = v.toInt(); }, None));
    t.push_back(integer(QStringLiteral("UsuwajHistorie"), &T::UsuwajHistorie, 0));
    t.push_back(integer(QStringLiteral("PoIluDniachUsunac"), &T::PoIluDniachUsunac, 365));

    // Scheduled tasks.
    t.push_back(integer(QStringLiteral("WylaczSprawdzanieIZatwierdzanie"),
                        &T::WylaczSprawdzanieIZatwierdzanie, 0));
    t.push_back(integer(QStringLiteral("UsuwajZadaniaZatwierdzonePoNDniach"),
                        &T::UsuwajZadaniaZatwierdzonePoNDniach, 365));

    // Database archiving.
    t.push_back(integer(QStringLiteral("UruchomArchiwizator"), &T::UruchomArchiwizator, 1));
    t.push_back(integer(QStringLiteral("AutoArchiwum"), &T::AutoArchiwum, 0));
    t.push_back(integer(QStringLiteral("InterwalArchiwizacji"), &T::InterwalArchiwizacji, 7));
    t.push_back(integer(QStringLiteral("InterwalArchiwizacjiN"), &T::InterwalArchiwizacjiN, 100));
    // The default date travels as its "yyyymmdd" text, as a stored one does.
    t.push_back(row(QStringLiteral("DataOstatniejArchiwizacji"), TypWartosci::Data,
                    [] { return QVariant(DataRRRRMMDD(QDate::currentDate())); },
                    [](const T& o) { return QVariant(o.DataOstatniejArchiwizacji); },
                    [](T& o, const QVariant& v) { o.DataOstatniejArchiwizacji = v.toDate(); },
                    None));
    t.push_back(text(QStringLiteral("KatalogArchiwum"), &T::KatalogArchiwum,
                     [] { return QVariant(DomyslnyKatalogArchiwum()); }));
    t.push_back(text(QStringLiteral("CzescStalaArchiwum"), &T::CzescStalaArchiwum, QString()));
    t.push_back(integer(QStringLiteral("NIPWNazwieArchiwum"), &T::NIPWNazwieArchiwum, 1));
    t.push_back(text(QStringLiteral("NIPFirmy"), &T::NIPFirmy, QString()));
    t.push_back(integer(QStringLiteral("DataICzasWNazwieArchiwum"), &T::DataICzasWNazwieArchiwum, 1));
    t.push_back(integer(QStringLiteral("NazwaBazyWArchiwum"), &T::NazwaBazyWArchiwum, 1));
    t.push_back(integer(QStringLiteral("Kompresja"), &T::Kompresja, 7));
    t.push_back(text(QStringLiteral("HasloArchiwum"), &T::HasloArchiwum, QString(), Protected));
    t.push_back(integer(QStringLiteral("UwierzytelnianieNaSerwerze"), &T::UwierzytelnianieNaSerwerze, 1));
    t.push_back(text(QStringLiteral("ServerLogin"), &T::ServerLogin, QString()));
    t.push_back(integer(QStringLiteral("UsuwajArchiwa"), &T::UsuwajArchiwa, 1));
    t.push_back(integer(QStringLiteral("UsuwajArchiwaN"), &T::UsuwajArchiwaN, 30));
    t.push_back(integer(QStringLiteral("ZostawKopie"), &T::ZostawKopie, 5));
    t.push_back(integer(QStringLiteral("AutoUsuwaj"), &T::AutoUsuwaj, 0));

    // SMS notices.
    t.push_back(text(QStringLiteral("SMSLogin"), &T::SMSLogin, QString(), Sms));
    t.push_back(text(QStringLiteral("SMSHaslo"), &T::SMSHaslo, QString(), Sms | Protected));
    t.push_back(text(QStringLiteral("SMSSender"), &T::SMSSender, QStringLiteral("QX-PeLtO"), Sms));
    t.push_back(integer(QStringLiteral("SMSTimeout"), &T::SMSTimeout, 10, Sms));
    t.push_back(text(QStringLiteral("SMSCheckStatus"), &T::SMSCheckStatus,
                     QStringLiteral("Od ostatniej weryfikacji"), Sms));
    return t;
}

} // namespace

const std::vector<OpcjaProgramu>& TabelaOpcjiProgramu()
{
    static const std::vector<OpcjaProgramu> table = build();
    return table;
}

const OpcjaProgramu* ZnajdzOpcjeProgramu(const QString& key)
{
    for (const OpcjaProgramu& o : TabelaOpcjiProgramu())
        if (o.Klucz == key)
            return &o;
    return nullptr;
}

} // namespace qx
