// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbars/toolbar_layout.h"

#include "core/settings/ini_file.h"

#include <QSet>

namespace qx {

namespace {

// Turns the letter strings of the settings section into the order and Tags of the buttons, and
// back. The constructor builds the bars in design order, Wczytaj rearranges them in place and
// records where certain buttons ended up, and Zapisz writes the present state. A button is known
// by its design index, which is also its letter (0 is A), and stays the same wherever the button
// moves. Visibility is worked out from Tags: the user's choice and the context for a bar, the
// user's choice and the menu item's state for a button.
const QString kKolory = QStringLiteral("Kolory");

// Each triple holds the button's name, its menu item and its drop-down menu. The running number
// becomes the design index, and the default grows by one letter per button, so eleven buttons give
// "ABCDEFGHIJK".
TPasekNarzedzi pasek(const char* nazwa, const char* klucz, int tag,
                     std::initializer_list<std::array<const char*, 3>> przyciski)
{
    TPasekNarzedzi p;
    p.Nazwa = QString::fromLatin1(nazwa);
    p.Klucz = QString::fromLatin1(klucz);
    p.Tag = tag;
    int i = 0;
    for (const auto& b : przyciski) {
        TPrzyciskPaska przycisk;
        przycisk.Nazwa = QString::fromLatin1(b[0]);
        przycisk.Pozycja = QString::fromLatin1(b[1]);
        przycisk.MenuRozwijane = QString::fromLatin1(b[2]);
        przycisk.Tag = i;
        p.Przyciski << przycisk;
        p.Domyslny += QChar(u'A' + i);
        ++i;
    }
    return p;
}

// A stored value the bar can take: letters of its default only, none twice;
// anything else gives the default.
QString sprawdzony(const QString& wartosc, const QString& domyslny)
{
    QSet<QChar> byly;
    for (QChar c : wartosc) {
        // Compared in upper case, so "aA" counts as the same button twice.
        const QChar d = c.toUpper();
        if (!domyslny.contains(d) || byly.contains(d))
            return domyslny;
        byly.insert(d);
    }
    // The letters keep their case, which carries the hidden mark. A value that names only some
    // buttons passes too; Wczytaj completes it.
    return wartosc;
}

} // namespace

// The navigation and always-visible bars start with the context bit set. Bit 1 is not set on any
// bar until Wczytaj runs, so Widoczny is false for all four before that.
TUkladPaskow::TUkladPaskow()
{
    Paski[ToolNav] = pasek("ToolNav", "PasekNawigacji", 1,
                           {{"BBack", "mWstecz", "BackMenu"},
                            {"BForward", "mDoPrzodu1", "ForwardMenu"},
                            {"BUdzialowiec", "Zmianaosoby1", ""},
                            {"BFirma", "oWybierz1", ""}});
    Paski[ToolCompany] = pasek("ToolCompany", "PasekFirmy", 0,
                               {{"BUstawieniaFirmy", "mDaneFirmy", ""},
                                {"BKsiega", "mZapisy", ""},
                                {"BRejestry", "mKonfiguracjaRejestrowVAT", "RejestryMenu"},
                                {"BZdarzenia", "mZdarzeniaGospodarcze", ""},
                                {"BKontrahenci", "mKontrahenci", ""},
                                {"BKlasyfikacje", "mKlasyfikacje", ""},
                                {"BSamochody", "mRozliczenieJazd", ""},
                                {"BDowody", "mDowodyWewnetrzne", ""},
                                {"BSrodkiTrwale", "mSrodkiTrwale", ""},
                                {"BPrzelewy", "mPrzelewy", ""},
                                {"BVAT7", "mVAT7", ""}});
    Paski[ToolPerson] = pasek("ToolPerson", "PasekUdzialowca", 0,
                              {{"BUstawieniaUdzialowca", "mDaneOsobowe", ""},
                               {"BPit5", "mZaliczkaNaPodatekDochodowy", ""}});
    Paski[ToolAlways] = pasek("ToolAlways", "PasekZawsze", 1,
                              {{"BUrzedySkarbowe", "mUrzedy", ""}, {"BSelvan", "", ""}});
    // The news button is not in the stored layout of its bar.
    Paski[ToolAlways].Domyslny = QStringLiteral("A");
}

void TUkladPaskow::Wczytaj(const IniFile& ini)
{
    QString paski = ini.ReadString(kKolory, QStringLiteral("PasekNarzedzi"), QStringLiteral("ABCDE"));
    // The code below reads characters 0 to 4, so a shorter value is replaced as a whole.
    if (paski.size() < 5)
        paski = QStringLiteral("ABCDE");
    // An unknown letter leaves Panel as it was before the read.
    switch (paski[0].unicode()) {
    case u'A': Panel = PolozeniePanelu::Gora; break;
    case u'B': Panel = PolozeniePanelu::Dol; break;
    case u'C': Panel = PolozeniePanelu::Lewo; break;
    case u'D': Panel = PolozeniePanelu::Prawo; break;
    default: break;
    }
    for (int i = 0; i < 4; ++i) {
        // Only the case counts here: the position in the string picks the bar, and any character
        // below 'a' means shown.
        if (paski[i + 1].unicode() < u'a')
            Paski[i].Tag |= 2;
        else
            Paski[i].Tag &= ~2;
    }

    // One column per design index; 11 is the number of buttons on the firm bar, the longest one.
    int pozycje[4][11] = {};
    for (int b : {ToolCompany, ToolPerson, ToolNav, ToolAlways}) {
        TPasekNarzedzi& p = Paski[b];
        QString wartosc = sprawdzony(ini.ReadString(kKolory, p.Klucz, p.Domyslny), p.Domyslny);
        // The bar's buttons by design index, as they stand now.
        QList<TPrzyciskPaska> migawka;
        // The copy is needed because the slots are overwritten in place: with "BA", slot 0 takes B
        // before slot 1 asks for A. Sorting by design index lets a letter pick its button whatever
        // an earlier read did to the order.
        for (int d = 0; d < p.Przyciski.size(); ++d)
            for (const TPrzyciskPaska& x : p.Przyciski)
                if (x.IndeksProjektu() == d)
                    migawka << x;
        // Buttons the value does not name are appended in design order and shown: "KJAb" becomes
        // "KJAbCDEFGHI".
        for (QChar c : p.Domyslny)
            if (!wartosc.contains(c, Qt::CaseInsensitive))
                wartosc += c;
        for (int n = 0; n < wartosc.size() && n < p.Przyciski.size(); ++n) {
            const int indeks = wartosc[n].toUpper().unicode() - u'A';
            if (indeks < 0 || indeks >= migawka.size())
                continue;
            TPrzyciskPaska x = migawka[indeks];
            // The remainder drops an old hidden mark before the letter sets a new one: for index
            // 1, b gives 1001, and a later B gives 1 again.
            x.Tag = (wartosc[n].isLower() ? 1000 : 0) + migawka[indeks].Tag % 1000;
            p.Przyciski[n] = x;
        }
        // Turns the order around, from display position to design index, so that a button can be
        // found after the user has moved it.
        for (int n = 0; n < p.Przyciski.size() && n < 11; ++n)
            pozycje[b][p.Przyciski[n].IndeksProjektu()] = n;
    }
    PozycjaKsiegi = pozycje[ToolCompany][1];
    PozycjaRejestrow = pozycje[ToolCompany][2];
    PozycjaZdarzen = pozycje[ToolCompany][3];
    PozycjaSamochodow = pozycje[ToolCompany][6];
    PozycjaVAT7 = pozycje[ToolCompany][10];
    PozycjaPit5 = pozycje[ToolPerson][1];
    PozycjaWstecz = pozycje[ToolNav][0];
    PozycjaDoPrzodu = pozycje[ToolNav][1];
}

QString TUkladPaskow::TekstPaskow() const
{
    // The letters follow the order of the values in PolozeniePanelu, whose number is the index
    // here.
    static const char litery[] = {'A', 'B', 'C', 'D'};
    QString t(QChar::fromLatin1(litery[static_cast<int>(Panel)]));
    const char paski[] = {'B', 'C', 'D', 'E'};
    for (int i = 0; i < 4; ++i) {
        const QChar c = QChar::fromLatin1(paski[i]);
        // With the panel on the right and only the navigation and person bars shown, the text is
        // "DBcDe".
        t += (Paski[i].Tag & 2) ? c : c.toLower();
    }
    return t;
}

QString TUkladPaskow::TekstPrzyciskow(int pasek) const
{
    QString t;
    for (const TPrzyciskPaska& x : Paski[pasek].Przyciski) {
        // The letter comes from the design index and its place in the text from the display order,
        // which is the form Wczytaj reads.
        const QChar c(u'A' + x.IndeksProjektu());
        t += x.UkrytyPrzezUzytkownika() ? c.toLower() : c;
    }
    return t;
}

void TUkladPaskow::Zapisz(IniFile& ini) const
{
    ini.WriteString(kKolory, QStringLiteral("PasekNarzedzi"), TekstPaskow());
    for (int b : {ToolCompany, ToolPerson, ToolNav, ToolAlways})
        ini.WriteString(kKolory, Paski[b].Klucz, TekstPrzyciskow(b));
}

// Looks at the user's bit alone, so the answer can be true while the one bar the user shows is out
// of context.
bool TUkladPaskow::PanelWidoczny() const
{
    for (const TPasekNarzedzi& p : Paski)
        if (p.Tag & 2)
            return true;
    return false;
}

// Changes bit 0 only, so the user's choice in bit 1 outlives a change of context. With 2, both the
// person and the firm bar go out of context.
void TUkladPaskow::UstawKontekst(int rodzaj)
{
    auto bit = [](TPasekNarzedzi& p, bool wlacz) { p.Tag = wlacz ? (p.Tag | 1) : (p.Tag & ~1); };
    bit(Paski[ToolPerson], rodzaj == 4);
    bit(Paski[ToolCompany], rodzaj == 8);
    Paski[ToolNav].Tag |= 1;
    Paski[ToolAlways].Tag |= 1;
}

bool TUkladPaskow::PrzyciskSledziPozycje(int pasek, int n) const
{
    const TPrzyciskPaska& x = Paski[pasek].Przyciski[n];
    if (x.Pozycja.isEmpty())
        return false;
    return pasek != ToolNav || x.Tag > 2;
}

bool TUkladPaskow::PrzyciskWidoczny(int pasek, int n, const StanPozycji& stan) const
{
    const TPrzyciskPaska& x = Paski[pasek].Przyciski[n];
    // An empty stan counts as an unavailable item; the test before the call matters because
    // calling an empty std::function throws.
    if (PrzyciskSledziPozycje(pasek, n))
        return stan && stan(x.Pozycja) && x.Tag < 1000;
    return x.Tag < 1000;
}

QList<int> PozycjeWzorku(int szerokoscPaska, int szerokoscKafla)
{
    QList<int> x;
    // A step of zero would never end the loop.
    if (szerokoscKafla <= 0)
        return x;
    for (int i = 0; i < szerokoscPaska; i += szerokoscKafla)
        x << i;
    return x;
}

} // namespace qx
