// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ribbon/ribbon_model.h"
#include "core/messages/messages.h"
#include <algorithm>

namespace qx::shell {

namespace {

constexpr int kPierwszaHistorii = 44;
constexpr int kOstatniaHistorii = 64;

void sledz(bool wlaczone, const char* rodzaj, const QString& podpis)
{
    if (wlaczone)
        PokazKomunikat(QString::fromLatin1(rodzaj) + podpis, QString(), 0);
}

std::unique_ptr<KontrolkaWstazki> nowaKontrolka(int id, int typ, const QString& podpis, int ikona, bool blok)
{
    auto k = std::make_unique<KontrolkaWstazki>();
    k->id = id;
    k->typ = typ;
    k->podpis = podpis;
    k->ikona = ikona;
    k->poczatekBloku = blok;
    return k;
}

} // namespace

ModelWstazki::ModelWstazki()
{
    for (int id = 0; id < LiczbaPolecen; ++id)
        slowa_[id] = SlowaKluczowe(id);
}

void ModelWstazki::ZbudujWstazke()
{
    for (auto& z : zakladki_)
        z.reset();
    for (auto& g : grupy_)
        g.reset();
    kontrolki_.fill(nullptr);

    // Tabs in number order of adding but 9 before 8, each at its own number.
    static const int kolejnosc[LiczbaZakladek] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11};
    const auto& grupy = GrupyWstazki();
    const auto& kontrolki = KontrolkiWstazki();
    for (int zakladka : kolejnosc) {
        InsertTab(zakladka, PodpisZakladki(zakladka));
        for (const auto& g : grupy) {
            if (g.zakladka != zakladka)
                continue;
            InsertGroup(QString::fromUtf8(g.podpis), g.numer);
            KontrolkaWstazki* popup = nullptr;
            for (const auto& k : kontrolki) {
                if (k.grupa != g.numer)
                    continue;
                const QString podpis = QString::fromUtf8(k.podpis);
                if (k.lista < 0)
                    popup = InsertItem(podpis, k.ikona, k.poczatekBloku, k.id, k.typ);
                else if (popup && popup->id == k.lista)
                    InsertSubItem(popup, podpis, k.ikona, false, k.id, PrzyciskZwykly);
            }
            if (g.numer == 6)
                ZbudujListeUdzialowcow();
            else if (g.numer == 31)
                ZbudujListeDzialalnosci();
        }
    }
}

ZakladkaWstazki* ModelWstazki::InsertTab(int numer, const QString& podpis)
{
    TabIndex = numer;
    if (numer < 0 || numer >= LiczbaZakladek) {
        PokazKomunikat(QStringLiteral("RibbonMenu::InsertTab(__RibbonTabs index,AnsiString Nazwa)"), QString(), 0);
        return nullptr;
    }
    sledz(Sledzenie, "Tab: ", podpis);
    auto z = std::make_unique<ZakladkaWstazki>();
    z->numer = numer;
    z->podpis = podpis;
    z->numerKit = numer == 1 ? 216 : numer == 6 ? 701 : 0;
    // A tab added again drops the groups of the old one from rbGroups.
    if (zakladki_[numer])
        for (auto& g : grupy_)
            if (g && g->zakladka == numer) {
                for (const auto& k : g->kontrolki)
                    wyczyscWpisy(k.get());
                g.reset();
            }
    zakladki_[numer] = std::move(z);
    return zakladki_[numer].get();
}

GrupaWstazki* ModelWstazki::InsertGroup(int zakladka, const QString& podpis, int numer)
{
    GroupIndex = numer;
    if (numer < 0 || numer >= LiczbaGrup) {
        PokazKomunikat(QStringLiteral("RibbonMenu::InsertGroup"), QString(), 0);
        return nullptr;
    }
    ZakladkaWstazki* z = Zakladka(zakladka);
    if (!z) {
        PokazKomunikat(QStringLiteral("Wystąpił wyjątek  dla kontrolki ") + podpis
                           + QStringLiteral(";\r\nwskaźnik rbTabs[TabIndex] jest NULL."),
                       QStringLiteral("Uwaga"), 0);
        return nullptr;
    }
    sledz(Sledzenie, "Group: ", podpis);
    if (auto& stara = grupy_[numer]) {
        for (auto* t : Zakladki())
            t->grupy.erase(std::remove(t->grupy.begin(), t->grupy.end(), stara.get()), t->grupy.end());
        for (const auto& k : stara->kontrolki)
            wyczyscWpisy(k.get());
    }
    auto g = std::make_unique<GrupaWstazki>();
    g->numer = numer;
    g->zakladka = zakladka;
    g->podpis = podpis;
    z->grupy.push_back(g.get());
    grupy_[numer] = std::move(g);
    return grupy_[numer].get();
}

GrupaWstazki* ModelWstazki::InsertGroup(const QString& podpis, int numer)
{
    return InsertGroup(TabIndex, podpis, numer);
}

KontrolkaWstazki* ModelWstazki::InsertItem(int grupa, const QString& podpis, int ikona, bool blok, int id,
                                           int typ)
{
    OstatnieId = id;
    if (id < 0 || id >= LiczbaPolecen) {
        PokazKomunikat(QStringLiteral("RibbonMenu::InsertItem"), QString(), 0);
        return nullptr;
    }
    GrupaWstazki* g = Grupa(grupa);
    if (!g) {
        PokazKomunikat(QStringLiteral("Wystąpił wyjątek  dla kontrolki ") + podpis
                           + QStringLiteral(";\r\nwskaźnik rbc jest NULL.;\r\nwskaźnik rbGroups[GroupIndex] jest NULL."),
                       QStringLiteral("Uwaga"), 0);
        return nullptr;
    }
    sledz(Sledzenie, "Control: ", podpis);
    auto k = nowaKontrolka(id, typ, podpis, ikona, blok);
    k->grupa = grupa;
    kontrolki_[id] = k.get();
    g->kontrolki.push_back(std::move(k));
    return g->kontrolki.back().get();
}

KontrolkaWstazki* ModelWstazki::InsertItem(const QString& podpis, int ikona, bool blok, int id, int typ)
{
    return InsertItem(GroupIndex, podpis, ikona, blok, id, typ);
}

KontrolkaWstazki* ModelWstazki::InsertSubItem(KontrolkaWstazki* popup, const QString& podpis, int ikona,
                                              bool blok, int id, int typ)
{
    if (!popup || id < 0 || id >= LiczbaPolecen) {
        PokazKomunikat(QStringLiteral("Wystąpił wyjątek  dla kontrolki ") + podpis, QStringLiteral("Uwaga"), 0);
        return nullptr;
    }
    sledz(Sledzenie, "Control: ", podpis);
    auto k = nowaKontrolka(id, typ, podpis, ikona, blok);
    k->rodzic = popup;
    kontrolki_[id] = k.get();
    popup->lista.push_back(std::move(k));
    return popup->lista.back().get();
}

void ModelWstazki::wyczyscWpisy(const KontrolkaWstazki* k)
{
    for (const auto& p : k->lista)
        wyczyscWpisy(p.get());
    for (auto& wpis : kontrolki_)
        if (wpis == k)
            wpis = nullptr;
}

void ModelWstazki::UsunListe(KontrolkaWstazki* popup)
{
    if (!popup)
        return;
    for (const auto& p : popup->lista)
        wyczyscWpisy(p.get());
    popup->lista.clear();
}

void ModelWstazki::ZbudujListyHistorii(const QStringList& podpisy, int biezaca)
{
    KontrolkaWstazki* wstecz = Kontrolka(126);
    KontrolkaWstazki* naprzod = Kontrolka(15);
    UsunListe(wstecz);
    UsunListe(naprzod);
    for (int id = kPierwszaHistorii; id <= kOstatniaHistorii; ++id)
        kontrolki_[id] = nullptr;
    // Only 21 ids are reserved: positions past them get no item.
    const auto dodaj = [&](KontrolkaWstazki* popup, int j) {
        const int id = kPierwszaHistorii + j;
        if (popup && id <= kOstatniaHistorii)
            InsertSubItem(popup, podpisy[j], 100, false, id, PrzyciskZwykly);
    };
    for (int j = biezaca - 1; j >= biezaca - 9 && j >= 0; --j)
        if (j < podpisy.size())
            dodaj(wstecz, j);
    for (int j = biezaca + 1; j <= biezaca + 9 && j < podpisy.size(); ++j)
        if (j >= 0)
            dodaj(naprzod, j);
}

void ModelWstazki::zbudujListe(int idPopupu, const QList<PozycjaListy>& pozycje, int ikona, int idPolecenia)
{
    KontrolkaWstazki* popup = Kontrolka(idPopupu);
    if (!popup)
        return;
    UsunListe(popup);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* k = InsertSubItem(popup, QStringLiteral("&") + QString::number(i + 1) + QStringLiteral(". ")
                                           + pozycje[i].first,
                                ikona, false, idPolecenia, PrzyciskZwykly);
        if (k)
            k->parametr = QString::number(pozycje[i].second);
    }
}

void ModelWstazki::ZbudujListeUdzialowcow()
{
    zbudujListe(112, Udzialowcy, 103, 113);
}

void ModelWstazki::ZbudujListeDzialalnosci()
{
    zbudujListe(24, Dzialalnosci, 216, 23);
}

void ModelWstazki::ZbudujListeRejestrowVAT(const QList<QPair<QString, int>>& rejestryIkony)
{
    KontrolkaWstazki* popup = Kontrolka(138);
    if (!popup)
        return;
    UsunListe(popup);
    for (int i = 0; i < rejestryIkony.size(); ++i) {
        auto* k = InsertSubItem(popup, rejestryIkony[i].first, rejestryIkony[i].second, false, 87,
                                PrzyciskZwykly);
        if (k)
            k->parametr = QString::number(i);
    }
}

void ModelWstazki::OdswiezZakladke(int zakladka, const ZrodloStanu& menuZakladki)
{
    ZakladkaWstazki* z = Zakladka(zakladka);
    if (!z || NazwaMenuZakladki(zakladka).isEmpty())
        return;
    const auto stan = menuZakladki(zakladka);
    if (!stan)
        return;
    z->widoczna = stan->widoczna;
    z->dostepna = stan->dostepna;
    if (zakladka == 6)
        z->podpis = QStringLiteral("UDZ&IAŁOWIEC : ") + stan->podpis;
    else if (zakladka == 1)
        z->podpis = QStringLiteral("F&IRMA : ") + stan->podpis;
}

void ModelWstazki::OdswiezKontrolke(int id, const ZrodloStanu& pozycjaMenu)
{
    if (id == 23 || id == 113 || id == 87)
        return;
    KontrolkaWstazki* k = Kontrolka(id);
    if (!k)
        return;
    const auto stan = pozycjaMenu(id);
    if (!stan)
        return;
    k->widoczna = stan->widoczna;
    k->dostepna = stan->dostepna;
    k->parametr = ParametrStanu(stan->widoczna, stan->dostepna);
}

void ModelWstazki::UstawWidocznoscGrup()
{
    for (auto& g : grupy_) {
        if (!g)
            continue;
        g->widoczna = std::any_of(g->kontrolki.begin(), g->kontrolki.end(), [](const auto& k) {
            return k->parametr.contains(u'V');
        });
    }
}

ZakladkaWstazki* ModelWstazki::Zakladka(int numer) const
{
    return numer >= 0 && numer < LiczbaZakladek ? zakladki_[numer].get() : nullptr;
}

GrupaWstazki* ModelWstazki::Grupa(int numer) const
{
    return numer >= 0 && numer < LiczbaGrup ? grupy_[numer].get() : nullptr;
}

KontrolkaWstazki* ModelWstazki::Kontrolka(int id) const
{
    return id >= 0 && id < LiczbaPolecen ? kontrolki_[id] : nullptr;
}

QString ModelWstazki::SlowaKluczowePolecenia(int id) const
{
    return id >= 0 && id < LiczbaPolecen ? slowa_[id] : QString();
}

int ModelWstazki::ZakladkaKontrolki(const KontrolkaWstazki* k) const
{
    while (k && k->rodzic)
        k = k->rodzic;
    if (!k)
        return -1;
    const GrupaWstazki* g = Grupa(k->grupa);
    return g ? g->zakladka : -1;
}

std::vector<ZakladkaWstazki*> ModelWstazki::Zakladki() const
{
    std::vector<ZakladkaWstazki*> wynik;
    for (const auto& z : zakladki_)
        if (z)
            wynik.push_back(z.get());
    return wynik;
}

} // namespace qx::shell
