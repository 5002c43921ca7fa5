// SPDX-License-Identifier: GPL-3.0-or-later
// The import configuration form (type 73): each kind's business event, the
// target registers and the options of booking the trade documents.
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "exchange/import_configuration.h"
#include "exchange_ui/registration.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::exchange_ui {

using namespace qx::exchange;

namespace {

constexpr int TypKonfiguracji = 73;
constexpr int TypListyZdarzen = 12;
constexpr int TypListyRejestrow = 6;
// Shown in place of a name when no id is chosen. It is never read back, because zbierz does not
// collect the event and register fields.
const QString Wybierz = QStringLiteral("[Wybierz]");

// Edits one firm's import settings through the working copy k_. The constructor builds all the
// widgets, PrepareForm fills k_ and shows it, the pick buttons write chosen ids straight into k_,
// and zbierz adds the check boxes and the classification before BOKClick checks and ApplyChanges
// stores the result. Nothing reaches the settings in the database before ApplyChanges.
class TFVertaDokumentyKonfiguracja : public TFFormatkaEdit {
public:
    explicit TFVertaDokumentyKonfiguracja(QWidget* owner) : TFFormatkaEdit(owner)
    {
        setObjectName(QStringLiteral("FVertaDokumentyKonfiguracja"));
        setWindowTitle(QStringLiteral("Edycja parametrów importu"));
        auto* v = new QVBoxLayout(Klient);
        v->addWidget(new QLabel(QStringLiteral("Skonfiguruj sposób importu dokumentów"), Klient));
        Strony = new QTabWidget(Klient);
        v->addWidget(Strony);
        // The tab order is relied on elsewhere: PrepareForm hides tabs 1 and 2, and BOKClick
        // points its error at tab 0.
        Strony->addTab(stronaDocelowa(), QStringLiteral("&Miejsce docelowe "));
        Strony->addTab(stronaZdarzen(true), QStringLiteral("&Zdarzenia gospodarcze - sprzedaż"));
        Strony->addTab(stronaZdarzen(false), QStringLiteral("Z&darzenia gospodarcze - zakup"));
        Strony->addTab(stronaInne(), QStringLiteral("&Inne"));
    }

protected:
    void PrepareForm(bool) override
    {
        setWindowTitle(QStringLiteral("Edycja parametrów importu"));
        auto& c = Polecenie->Connection->Physical();
        // Mode 2 loads the stored settings of the current firm; any other mode starts from a
        // default configuration. This has to precede the display calls below, which read k_.
        k_ = trybEdycji() == 2 ? WczytajUstawienia(c, AktualnaFirma.Id) : TKonfiguracjaImportu{};
        if (trybEdycji() == 2)
            UstawIdObiektu(AktualnaFirma.Id);
        // A lump-sum firm books no events.
        const bool ryczalt = RodzajEwidencji(AktualnaFirma.Id, 0) == 3;
        // Hiding a page leaves its widgets and the event ids in k_ in place, so the loop below can
        // still fill them.
        Strony->setTabVisible(1, !ryczalt);
        Strony->setTabVisible(2, !ryczalt);
        // PokazZdarzenie and PokazRejestr also correct k_: an id whose row no longer exists is
        // reset to 0 during loading.
        for (const auto& r : RodzajeDokumentowVerta())
            PokazZdarzenie(r.Slot);
        for (int i = 0; i < 4; ++i)
            PokazRejestr(i);
        for (std::size_t i = 0; i < opcje_.size(); ++i)
            opcje_[i]->setChecked(*flaga(k_, i));
        EKlasyfikacja->setText(k_.Klasyfikacja);
    }

    // The check boxes are collected first because BrakujacyRejestr judges k_, which otherwise
    // would still hold their earlier state. A non-empty result is the message to show, and
    // throwing it stops the confirmation.
    void BOKClick() override
    {
        zbierz();
        const QString blad = BrakujacyRejestr(k_);
        if (!blad.isEmpty())
            throw EMessOut(nullptr, Strony->widget(0), blad, {}, 0);
    }

    // Collects again, so the saved record matches the widgets at this moment. It is written under
    // the current firm's id in every mode, on the connection of the command passed in.
    void ApplyChanges(TCommand& p) override
    {
        zbierz();
        ZapiszUstawienia(p.Connection->Physical(), AktualnaFirma.Id, k_);
        WykonajPolecenie = false;
    }

private:
    // Widgets of one event slot. Both pointers stay null for a slot that has no document kind,
    // which PokazZdarzenie tests.
    struct Grupa {
        QLineEdit* Kolumna;
        QLineEdit* Tresc;
    };

    // Ties a check box index to its setting, for both loading and saving. The order must agree
    // with the indexes given to opcja: 5, for example, is the settlement box and maps to
    // RozliczeniePodlegaja. The index is not checked and must be below 6. The pointer refers into
    // k and is valid only as long as k is.
    static bool* flaga(TKonfiguracjaImportu& k, std::size_t i)
    {
        bool* f[] = {&k.SprzedazNieDoKsiegi, &k.SprzedazDoRejestrow, &k.ZakupyDoRejestrow,
                     &k.FormatkaPojedynczy,  &k.FormatkaWiele,       &k.RozliczeniePodlegaja};
        return f[i];
    }

    // Event and register ids are absent here because the click handlers have already put them in
    // k_.
    void zbierz()
    {
        for (std::size_t i = 0; i < opcje_.size(); ++i)
            *flaga(k_, i) = opcje_[i]->isChecked();
        k_.Klasyfikacja = EKlasyfikacja->text();
    }

    // Every index from 0 to 5 has to be created in the constructor, since PrepareForm and zbierz
    // dereference all six entries without a null test.
    QCheckBox* opcja(std::size_t i, const QString& tekst, QWidget* rodzic)
    {
        opcje_[i] = new QCheckBox(tekst, rodzic);
        return opcje_[i];
    }

    // The page is created without a parent; addTab in the constructor hands it to the tab widget,
    // which then owns it.
    QWidget* stronaDocelowa()
    {
        auto* s = new QWidget;
        auto* g = new QGroupBox(QStringLiteral(" Miejsce docelowe dokumentów "), s);
        auto* l = new QGridLayout(g);
        auto* n1 = new QLabel(QStringLiteral("Import jest dokonywany do Księgi PiR / Ewidencji Przychodów oraz powiązanych "
                                             "z nią rejestrów VAT. Sprzedaż może zostać skierowana  w inne miejsce :"),
                              g);
        n1->setWordWrap(true);
        l->addWidget(n1, 0, 0, 1, 3);
        l->addWidget(opcja(0, QStringLiteral("Nie importuj sprzedaży do Księgi PiR / Ewidencji Przychodów"), g), 1, 0, 1, 3);
        l->addWidget(opcja(1, QStringLiteral("Importuj sprzedaż do wybranych rejestrów VAT"), g), 2, 0, 1, 3);
        l->addWidget(new QLabel(QStringLiteral("Dokumenty pierwotne"), g), 3, 1);
        l->addWidget(new QLabel(QStringLiteral("Dokumenty korygujące"), g), 3, 2);
        rejestr(l, 4, RejestrSprzedazyPierwotne, QStringLiteral("ERejestrPierwotnySprzedaz"));
        rejestr(l, 4, RejestrSprzedazyKorygujace, QStringLiteral("ERejestrKorygujacySprzedaz"));
        l->addWidget(opcja(2, QStringLiteral("Importuj zakupy do wybranych rejestrów VAT"), g), 5, 0, 1, 3);
        rejestr(l, 6, RejestrZakupuPierwotne, QStringLiteral("ERejestrPierwotnyZakup"));
        rejestr(l, 6, RejestrZakupuKorygujace, QStringLiteral("ERejestrKorygujacyZakup"));
        auto* n2 = new QLabel(QStringLiteral("Jeśli nie zostaną wybrane opcje 'Importuj sprzedaż/zakupy do wybranych "
                                             "rejestrów VAT, to dokumenty będą importowane do tych rejestrów, które są "
                                             "powiązane z Księgą PiR / Ewidencją Przychodów"),
                              g);
        n2->setWordWrap(true);
        l->addWidget(n2, 7, 0, 1, 3);
        (new QVBoxLayout(s))->addWidget(g);
        return s;
    }

    // Builds a read-only field with its pick button, so a register can be changed only through the
    // browser. The field must exist before PokazRejestr runs for that slot.
    void rejestr(QGridLayout* l, int wiersz, int slot, const QString& nazwa)
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        rejestry_[slot] = new QLineEdit(w);
        rejestry_[slot]->setObjectName(nazwa);
        rejestry_[slot]->setReadOnly(true);
        auto* b = new QPushButton(QStringLiteral("..."), w);
        // Swaps the leading letter: ERejestrPierwotnyZakup gives BRejestrPierwotnyZakup.
        b->setObjectName(QStringLiteral("B") + nazwa.mid(1));
        h->addWidget(rejestry_[slot]);
        h->addWidget(b);
        // Even slots land in column 1 and odd ones in column 2, so the slot numbers must keep
        // primary registers even and correcting ones odd to stay under their headings.
        l->addWidget(w, wiersz, 1 + slot % 2);
        // slot is captured by value because the click comes long after this method has returned.
        connect(b, &QPushButton::clicked, this, [this, slot] { WykonajZKomunikatem([this, slot] { BRejestrClick(slot); }); });
    }

    // Called once for each value of sprzedaz, so every document kind gets its group on exactly one
    // of the two pages. The page scrolls because the number of groups follows
    // RodzajeDokumentowVerta.
    QWidget* stronaZdarzen(bool sprzedaz)
    {
        auto* obszar = new QScrollArea;
        obszar->setWidgetResizable(true);
        auto* s = new QWidget;
        auto* v = new QVBoxLayout(s);
        for (const auto& r : RodzajeDokumentowVerta()) {
            if (r.Sprzedaz != sprzedaz)
                continue;
            const QString kod = QString::fromLatin1(r.Kod);
            auto* g = new QGroupBox(QString::fromUtf8(r.Podpis), s);
            auto* l = new QGridLayout(g);
            // Indexed by the kind's slot and not by its position on the page, so the same number
            // finds the widgets here and the id in k_.Zdarzenie.
            Grupa& grupa = grupy_[r.Slot];
            grupa.Kolumna = new QLineEdit(g);
            grupa.Kolumna->setObjectName(QStringLiteral("K") + kod);
            grupa.Kolumna->setReadOnly(true);
            grupa.Tresc = new QLineEdit(g);
            grupa.Tresc->setObjectName(QStringLiteral("E") + kod);
            grupa.Tresc->setEnabled(false);
            auto* b = new QPushButton(QStringLiteral("..."), g);
            b->setObjectName(QStringLiteral("B") + kod);
            l->addWidget(new QLabel(QStringLiteral("Kolumna"), g), 0, 0);
            l->addWidget(grupa.Kolumna, 0, 1);
            l->addWidget(new QLabel(QStringLiteral("Treść"), g), 0, 2);
            l->addWidget(grupa.Tresc, 0, 3);
            l->addWidget(b, 0, 4);
            const int slot = r.Slot;
            connect(b, &QPushButton::clicked, this,
                    [this, slot] { WykonajZKomunikatem([this, slot] { BZdarzenieClick(slot); }); });
            v->addWidget(g);
        }
        v->addStretch();
        obszar->setWidget(s);
        return obszar;
    }

    QWidget* stronaInne()
    {
        auto* s = new QWidget;
        auto* v = new QVBoxLayout(s);
        auto* gr = new QGroupBox(QStringLiteral(" Rozrachunki "), s);
        (new QVBoxLayout(gr))
            ->addWidget(opcja(5,
                              QStringLiteral("Pobieraj dokumenty jako podlegające rozliczaniu (dokumenty z terminem "
                                             "płatności 0 dni zostaną rozliczone)"),
                              gr));
        auto* gk = new QGroupBox(QStringLiteral(" Klasyfikacja importu "), s);
        auto* lk = new QGridLayout(gk);
        EKlasyfikacja = new QLineEdit(gk);
        EKlasyfikacja->setObjectName(QStringLiteral("EKlasyfikacja"));
        // QLineEdit applies the limit to setText too, so longer loaded text is cut to 100
        // characters.
        EKlasyfikacja->setMaxLength(100);
        lk->addWidget(new QLabel(QStringLiteral("Nazwa klasyfikacji "), gk), 0, 0);
        lk->addWidget(EKlasyfikacja, 0, 1);
        auto* n = new QLabel(QStringLiteral("Określ nazwę klasyfikacji dodawanej do kategorii 'Zapisy importowane' "
                                            "podczas aktualnych importów"),
                             gk);
        n->setWordWrap(true);
        lk->addWidget(n, 1, 0, 1, 2);
        v->addWidget(gr);
        v->addWidget(gk);
        // This box is hidden yet still created: the loops over opcje_ need it, and through it the
        // stored value of FormatkaPojedynczy survives an edit unchanged.
        opcja(3, QStringLiteral("Zatwierdzaj formatką import pojedynczego dokumentu"), s)->setVisible(false);
        v->addWidget(opcje_[3]);
        v->addWidget(opcja(4,
                           QStringLiteral("W przypadku dostępu do operacji bezpośrednich importuj dokumenty  do bufora"),
                           s));
        v->addStretch();
        return s;
    }

    // Shows the event behind a slot, or the placeholder when the id is 0 or its row is gone. In
    // the latter case the id is cleared too, so a later save drops the dead reference.
    void PokazZdarzenie(int slot)
    {
        Grupa& g = grupy_[slot];
        // A slot without widgets is left alone, and its id in k_ stays as loaded.
        if (!g.Tresc)
            return;
        if (k_.Zdarzenie[slot] != 0) {
            auto r = Polecenie->Connection->Physical().exec(
                QStringLiteral("select Opis, Kolumna from RV_zdarzenie_gospodarcze where ID = :id"),
                qx::db::Params(QVariantMap{{QStringLiteral("id"), k_.Zdarzenie[slot]}}));
            if (!r.eof()) {
                g.Tresc->setText(r.value(0).toString());
                // The column text depends on the current year, so it is worked out at display time
                // and not kept in k_.
                g.Kolumna->setText(NumerKolumnyKPiR(r.value(1).toInt(), AktualnyRok));
                return;
            }
        }
        g.Tresc->setText(Wybierz);
        g.Kolumna->clear();
        k_.Zdarzenie[slot] = 0;
    }

    void PokazRejestr(int slot)
    {
        // Zero and negative ids both count as no register and end up as 0 below.
        if (k_.Rejestr[slot] > 0) {
            auto r = Polecenie->Connection->Physical().exec(
                QStringLiteral("select Nazwa from RV_Rejestr_VAT where ID = :id"),
                qx::db::Params(QVariantMap{{QStringLiteral("id"), k_.Rejestr[slot]}}));
            if (!r.eof()) {
                rejestry_[slot]->setText(r.value(0).toString());
                return;
            }
        }
        rejestry_[slot]->setText(Wybierz);
        k_.Rejestr[slot] = 0;
    }

    // An empty or non-numeric answer from the browser converts to 0, which keeps the previous
    // choice. There is therefore no way to clear an event from here, only to replace it.
    void BZdarzenieClick(int slot)
    {
        const int id = SelectFromBrowser(TypListyZdarzen, QString::number(k_.Zdarzenie[slot]), Polecenie, false, 0,
                                         nullptr)
                           .toInt();
        if (id != 0) {
            k_.Zdarzenie[slot] = id;
            PokazZdarzenie(slot);
        }
    }

    void BRejestrClick(int slot)
    {
        // The filter for this slot has to be in the parameter list before the browser opens on the
        // next step.
        TListaParametrow::Dodaj(QStringLiteral("AddToMainFilter"), FiltrRejestru(slot));
        const int id =
            SelectFromBrowser(TypListyRejestrow, QString::number(k_.Rejestr[slot]), Polecenie, false, 0, nullptr).toInt();
        if (id != 0) {
            k_.Rejestr[slot] = id;
            PokazRejestr(slot);
        }
    }

    QTabWidget* Strony;
    QLineEdit* EKlasyfikacja;
    // The sizes are tied to other code: six matches the table in flaga, four the register loop in
    // PrepareForm. The braces null the pointers before the constructor body starts filling them.
    std::array<QCheckBox*, 6> opcje_{};
    std::array<QLineEdit*, 4> rejestry_{};
    std::array<Grupa, LiczbaSlotow> grupy_{};
    TKonfiguracjaImportu k_;
};

} // namespace

void registerImportConfigurationForm(ObjectTypeRegistry& registry)
{
    // If o is not a widget, qobject_cast gives null and the form is created without an owner.
    registry.registerEditForm(TypKonfiguracji, [](QObject* o) {
        return new TFVertaDokumentyKonfiguracja(qobject_cast<QWidget*>(o));
    });
}

} // namespace qx::exchange_ui
