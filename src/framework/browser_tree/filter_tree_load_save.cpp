// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser_tree/filter_tree_load_save.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/filters_ui/filter_tree_update.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qx {

namespace {

// The dialog's grid as the record operations see a list: its current row,
// no marks, and re-reading the named trees after a change.
class ListaDrzew : public ListaRekordow {
public:
    // Holds only a reference, so the adapter must not outlive the dialog. BPoprawClick and
    // BUsunClick create it on the stack for a single operation.
    explicit ListaDrzew(TFFilterTreeLoadSave& d) : d_(d) {}
    int Tag() const override { return 1; }
    std::optional<qint64> BiezacyId() override { return d_.BiezacyId(); }
    // Always empty, so an operation has just the current row to work on.
    QList<qint64> Zaznaczone() const override { return {}; }
    void OdznaczWszystko() override {}
    void OdswiezNaId(qint64 id) override { d_.Wypelnij(static_cast<int>(id)); }
    void Odswiez() override
    {
        const auto id = d_.BiezacyId();
        // With no current row, -1 is passed; if no tree has that id, Wypelnij settles on the first
        // row.
        d_.Wypelnij(id ? static_cast<int>(*id) : -1);
    }
    void WierszNizej() override { d_.PrzesunWiersz(1); }
    void WierszWyzej() override { d_.PrzesunWiersz(-1); }
    void UstawFokus() override { d_.Lista->setFocus(); }

private:
    TFFilterTreeLoadSave& d_;
};

} // namespace

// Mode 1 saves and mode 0 reads. idDrzewa names the row to start on, and klucz decides which named
// trees are listed.
TFFilterTreeLoadSave::TFFilterTreeLoadSave(TDataM& dm, int klucz, int idDrzewa, int tryb, QWidget* parent)
    : QDialog(parent), dm_(dm), klucz_(klucz), tryb_(tryb)
{
    setObjectName(QStringLiteral("FFilterTreeLoadSave"));
    const bool zapis = tryb == 1;
    setWindowTitle(zapis ? QStringLiteral("Zapisz drzewo filtrów") : QStringLiteral("Odczytaj drzewo filtrów"));

    auto* uklad = new QVBoxLayout(this);
    LHeader = new QLabel(this);
    uklad->addWidget(LHeader);
    Lista = new QTableWidget(0, 3, this);
    Lista->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("U"), QStringLiteral("F")});
    Lista->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Widoczny dla wszystkich użytkowników"));
    Lista->horizontalHeaderItem(2)->setToolTip(QStringLiteral("Widoczny we wszystkich firmach"));
    Lista->setColumnWidth(0, 100);
    Lista->setColumnWidth(1, 30);
    Lista->setColumnWidth(2, 30);
    Lista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Lista->verticalHeader()->hide();
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uklad->addWidget(Lista, 1);

    auto* pola = new QGridLayout;
    pola->addWidget(new QLabel(QStringLiteral("Nazwa"), this), 0, 0);
    ENazwa = new QLineEdit(this);
    ENazwa->setMaxLength(30);
    pola->addWidget(ENazwa, 0, 1);
    CBUzytkownicy = new QCheckBox(QStringLiteral("Dla wszystkich użytkowników"), this);
    CBFirmy = new QCheckBox(QStringLiteral("Dla wszystkich firm"), this);
    pola->addWidget(CBUzytkownicy, 1, 1);
    pola->addWidget(CBFirmy, 2, 1);
    uklad->addLayout(pola);

    auto* przyciski = new QHBoxLayout;
    BPopraw = new QPushButton(QStringLiteral("&Popraw"), this);
    BUsun = new QPushButton(QStringLiteral("&Usuń"), this);
    BOk = new QPushButton(zapis ? QStringLiteral("Zapisz") : QStringLiteral("Odczytaj"), this);
    BOk->setDefault(true);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(BPopraw);
    przyciski->addWidget(BUsun);
    przyciski->addStretch(1);
    przyciski->addWidget(BOk);
    przyciski->addWidget(BAnuluj);
    uklad->addLayout(przyciski);

    // For the list of firms the box is hidden, and DlaWszystkichFirm returns false for that key
    // whatever poZmianieWiersza has ticked in it.
    if (klucz == KluczListyFirm)
        CBFirmy->hide();
    // When reading, the fields only show the properties of the highlighted tree.
    if (!zapis) {
        ENazwa->setEnabled(false);
        CBUzytkownicy->setEnabled(false);
        CBFirmy->setEnabled(false);
    }

    connect(ENazwa, &QLineEdit::textChanged, LHeader, &QLabel::setText);
    // Moving through the list copies the row's name and visibility into the fields below, so
    // saving under an existing name means just choosing its row.
    connect(Lista, &QTableWidget::currentCellChanged, this, [this] { poZmianieWiersza(); });
    connect(Lista, &QTableWidget::cellDoubleClicked, this, [this] { BOkClick(); });
    connect(BOk, &QPushButton::clicked, this, &TFFilterTreeLoadSave::BOkClick);
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(BPopraw, &QPushButton::clicked, this, &TFFilterTreeLoadSave::BPoprawClick);
    connect(BUsun, &QPushButton::clicked, this, &TFFilterTreeLoadSave::BUsunClick);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TFFilterTreeLoadSave::BPoprawClick);
    auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), Lista);
    connect(del, &QShortcut::activated, this, &TFFilterTreeLoadSave::BUsunClick);

    // Must come before the default name is set: filling the list copies the current row's name
    // into ENazwa and would overwrite it.
    Wypelnij(idDrzewa);
    if (zapis) {
        if (idDrzewa == -1)
            ENazwa->setText(QStringLiteral("Drzewo filtrów"));
        // The whole name is selected, so typing replaces it at once.
        ENazwa->selectAll();
        ENazwa->setFocus();
    } else {
        Lista->setFocus();
    }
}

// Reads the trees again and rebuilds the table. Row i always shows drzewa_[i]; the methods that
// turn the current row into a tree depend on this match.
void TFFilterTreeLoadSave::Wypelnij(int idBiezacego)
{
    drzewa_ = DrzewaNazwane(dm_, klucz_);
    // Changing the row count can move the current cell, which would call poZmianieWiersza while
    // the rows are only half filled.
    Lista->blockSignals(true);
    Lista->setRowCount(static_cast<int>(drzewa_.size()));
    // Starts at the first row and moves if the wanted id turns up, so an unknown or just deleted
    // id selects the first tree. -1 stands for an empty list.
    int biezacy = drzewa_.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(drzewa_.size()); ++i) {
        const TDrzewoFiltrow& d = drzewa_[i];
        Lista->setItem(i, 0, new QTableWidgetItem(d.Nazwa.trimmed()));
        Lista->setItem(i, 1, new QTableWidgetItem(QString::number(d.IdUzytkownika)));
        Lista->setItem(i, 2, new QTableWidgetItem(QString::number(d.IdFirmy)));
        if (d.Id == idBiezacego)
            biezacy = i;
    }
    Lista->blockSignals(false);
    if (biezacy >= 0) {
        Lista->setCurrentCell(biezacy, 0);
        // Called directly because setCurrentCell emits nothing if that cell is already current,
        // for instance when the same row was renamed; the fields would keep the old name.
        poZmianieWiersza();
    }
    ustawPrzyciski();
}

void TFFilterTreeLoadSave::poZmianieWiersza()
{
    const int w = Lista->currentRow();
    // The row is -1 when nothing is current; the fields then stay as they are.
    if (w < 0 || w >= static_cast<int>(drzewa_.size()))
        return;
    const TDrzewoFiltrow& d = drzewa_[w];
    ENazwa->setText(d.Nazwa.trimmed());
    // An id of 0 or less means the tree is not tied to one user, so the box is ticked; with id 7
    // it is not. The firm box follows the same rule.
    CBUzytkownicy->setChecked(d.IdUzytkownika <= 0);
    CBFirmy->setChecked(d.IdFirmy <= 0);
}

void TFFilterTreeLoadSave::ustawPrzyciski()
{
    const bool wiersze = !drzewa_.empty();
    BPopraw->setEnabled(wiersze);
    BUsun->setEnabled(wiersze);
    // Reading needs a row to choose, but a first tree can be saved into an empty list, so the
    // button depends on the rows only in mode 0.
    if (tryb_ == 0)
        BOk->setEnabled(wiersze);
}

QString TFFilterTreeLoadSave::Nazwa() const
{
    return ENazwa->text();
}

bool TFFilterTreeLoadSave::DlaWszystkichUzytkownikow() const
{
    return CBUzytkownicy->isChecked();
}

bool TFFilterTreeLoadSave::DlaWszystkichFirm() const
{
    return CBFirmy->isChecked() && klucz_ != KluczListyFirm;
}

void TFFilterTreeLoadSave::BOkClick()
{
    // A double click in the list also calls this, without passing through the button, so the
    // button's state is tested here.
    if (!BOk->isEnabled())
        return;
    // A name of spaces alone counts as missing, and the dialog stays open for another try.
    if (ENazwa->text().trimmed().isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie podano nazwy   "), QStringLiteral("Uwaga !"), MB_OKCANCEL | MB_ICONWARNING);
        return;
    }
    accept();
}

bool TFFilterTreeLoadSave::Wykonaj()
{
    return exec() == QDialog::Accepted;
}

void TFFilterTreeLoadSave::BPoprawClick()
{
    // The F2 shortcut calls this directly, even while the button is disabled because the list is
    // empty. BUsunClick has the same test for the Delete key.
    if (!BPopraw->isEnabled())
        return;
    ListaDrzew lista(*this);
    wykonaj([&] { EditRecord(dm_, TypDrzewaFiltrow, &lista, &dm_.EditCommand, true, QString(), false); });
    Lista->setFocus();
}

void TFFilterTreeLoadSave::BUsunClick()
{
    if (!BUsun->isEnabled())
        return;
    ListaDrzew lista(*this);
    wykonaj([&] { DeleteRecord(dm_, TypDrzewaFiltrow, &lista, &dm_.EditCommand); });
    Lista->setFocus();
}

// An EMessOut is only shown as a message. Other standard exceptions are reported and the list is
// then read again, keeping the current row if its tree still exists.
void TFFilterTreeLoadSave::wykonaj(const std::function<void()>& operacja)
{
    try {
        operacja();
    } catch (const EMessOut& m) {
        PokazEMessOut(m);
    } catch (const std::exception& x) {
        ApplicationException(x);
        // The list follows the database whatever the failed step left.
        const auto id = BiezacyId();
        Wypelnij(id ? static_cast<int>(*id) : -1);
    }
}

std::optional<qint64> TFFilterTreeLoadSave::BiezacyId() const
{
    // The row is checked against drzewa_, not the table, since that is what gets indexed below.
    const int w = Lista->currentRow();
    if (w < 0 || w >= static_cast<int>(drzewa_.size()))
        return std::nullopt;
    return drzewa_[w].Id;
}

void TFFilterTreeLoadSave::PrzesunWiersz(int oIle)
{
    // Steps beyond either end are ignored: from row 0, a step of -1 gives -1 and nothing moves. A
    // valid step changes the current cell, which in turn updates the fields through
    // poZmianieWiersza.
    const int w = Lista->currentRow() + oIle;
    if (w >= 0 && w < static_cast<int>(drzewa_.size()))
        Lista->setCurrentCell(w, 0);
}

} // namespace qx
