// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters_ui/filter_dialog.h"
#include "core/common/formatter.h"
#include "core/messages/messages.h"
#include "framework/filters/own_filter.h"
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QTime>
#include <QVBoxLayout>

namespace qx {

namespace {

// The current line's marker: a small arrow pointing at the line.
QPixmap Znacznik()
{
    QPixmap p(16, 16);
    // A new QPixmap has undefined content, so it is cleared before the arrow is drawn.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(12, 8), QPointF(5, 13)}));
    return p;
}

} // namespace

// Builds only the fixed parts. The condition lines are made by Otworz inside lines_, so they can
// be removed and rebuilt for another node while the rest of the dialog stays.
TFFilter::TFFilter(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Podaj filtr"));
    auto* layout = new QVBoxLayout(this);
    LHeader = new QLabel(QStringLiteral("Nazwa filtru"), this);
    QFont big = LHeader->font();
    big.setBold(true);
    LHeader->setFont(big);
    layout->addWidget(LHeader);

    auto* up = new QHBoxLayout;
    up->addWidget(new QLabel(QStringLiteral("Nazwa filtru:"), this));
    EFilterName = new QLineEdit(this);
    // The limit holds for setText as well as for typing, so it also applies to the name Otworz
    // puts in.
    EFilterName->setMaxLength(40);
    up->addWidget(EFilterName, 1);
    layout->addLayout(up);
    // textChanged is emitted for setText too, so the heading follows the name Otworz loads as well
    // as what the user types.
    connect(EFilterName, &QLineEdit::textChanged, this, [this](const QString& text) { LHeader->setText(text); });

    auto* header = new QGridLayout;
    const QStringList sections = {QStringLiteral("I / Lub"), QStringLiteral("Filtruj"), QStringLiteral("Operator"),
                                  QStringLiteral("Wartość")};
    for (int i = 0; i < sections.size(); ++i)
        header->addWidget(new QLabel(sections[i], this), 0, i);
    layout->addLayout(header);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    lines_ = new QWidget(scroll);
    grid_ = new QGridLayout(lines_);
    // Keeps a few lines together at the top instead of spreading them over the height of the
    // scroll area.
    grid_->setAlignment(Qt::AlignTop);
    // Column 0 belongs to the marker. Its minimum width keeps the lines from shifting sideways
    // when IRow is hidden.
    grid_->setColumnMinimumWidth(0, 16);
    grid_->setColumnStretch(4, 1);
    // The marker is a child of lines_ but not part of a Linia, so UsunLinie hides it and does not
    // delete it.
    IRow = new QLabel(lines_);
    IRow->setPixmap(Znacznik());
    IRow->setFixedSize(16, 16);
    IRow->hide();
    scroll->setWidget(lines_);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    BAdd = new QPushButton(QStringLiteral("&Dodaj"), this);
    BDelete = new QPushButton(QStringLiteral("&Usuń"), this);
    BOk = new QPushButton(QStringLiteral("OK"), this);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BOk->setDefault(true);
    buttons->addWidget(BAdd);
    buttons->addWidget(new QLabel(QStringLiteral("Ins"), this));
    buttons->addWidget(BDelete);
    buttons->addStretch(1);
    buttons->addWidget(BOk);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    connect(BAdd, &QPushButton::clicked, this, &TFFilter::BAddClick);
    connect(BDelete, &QPushButton::clicked, this, &TFFilter::BDeleteClick);
    connect(new QShortcut(QKeySequence(Qt::Key_Insert), this), &QShortcut::activated, this, &TFFilter::BAddClick);
    // The dialog closes only after Zatwierdz has written the node; a refused check leaves it open
    // with the entries as they are.
    connect(BOk, &QPushButton::clicked, this, [this] {
        if (Zatwierdz())
            accept();
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 320);
}

// Removes the lines while linie_ still exists. The QWidget destructor later deletes the children
// that are left.
TFFilter::~TFFilter()
{
    UsunLinie();
}

// Runs Otworz, the modal loop and UsunLinie in that order. Cancel needs no undo, because the node
// is written only in Zatwierdz, which runs on OK.
bool TFFilter::EdytujWlasnyFiltr(TFilterHost* okno, TFilterNode* wezel)
{
    if (!okno || !wezel || !wezel->Data())
        return false;
    Otworz(okno, wezel);
    const bool confirmed = exec() == QDialog::Accepted;
    UsunLinie();
    return confirmed;
}

void TFFilter::DodajWlasnyFiltr(TFilterHost* okno, TFilterNode* wezel)
{
    if (!okno || !wezel)
        return;
    // The node has to exist before the dialog opens, since the dialog edits a node. That is why
    // cancelling must take it out of the tree again.
    TFilterNode* node = okno->DrzewoFiltrow.DodajWezelWlasnegoFiltra(wezel, QStringLiteral("Własny filtr"),
                                                                     QStringLiteral("..."), 1);
    wezel->Expanded = true;
    if (!EdytujWlasnyFiltr(okno, node))
        okno->DrzewoFiltrow.UsunWezel(node);
}

bool TFFilter::UsunFiltr(TFilterHost* okno, TFilterNode* wezel)
{
    return okno && okno->DrzewoFiltrow.UsunWezel(wezel);
}

void TFFilter::WarunekWlasnegoFiltra(const TFilterHost* okno, const TFilterNode* wezel, SQLInfo& wynik)
{
    // The qx:: prefix is needed: without it the name would find this static member, which hides
    // the function of the namespace.
    if (okno && wezel && wezel->Data())
        qx::WarunekWlasnegoFiltra(*okno, *wezel->Data(), wynik);
}

// Expects a window and a node with data; EdytujWlasnyFiltr checks this, a direct caller must do so
// itself. It can be called again without cleaning up, as it first removes the old lines.
void TFFilter::Otworz(TFilterHost* okno, TFilterNode* wezel)
{
    UsunLinie();
    okno_ = okno;
    wezel_ = wezel;
    const TFilterNodeData* data = wezel->Data();
    // The stored record is read only while its line is built. From then on the widgets hold the
    // edited state and the node keeps the old one.
    for (const FilterData& zapis : data->Warunki)
        DodajLinie(&zapis);
    // An empty filter still gets one blank line, which matches the rule in BDeleteClick that the
    // last line cannot be deleted.
    if (linie_.empty())
        DodajLinie(nullptr);
    biezaca_ = 0;
    RozmiescLinie();
    EFilterName->setText(data->Nazwa);
    EFilterName->setFocus();
}

// Deletes the widgets immediately, so it must not be called from a signal handler of one of them.
void TFFilter::UsunLinie()
{
    for (Linia& l : linie_)
        for (QWidget* w : std::initializer_list<QWidget*>{l.Log, l.Kolumna, l.Operator, l.Wartosc, l.Wybierz})
            delete w;
    linie_.clear();
    biezaca_ = 0;
    if (IRow)
        IRow->hide();
}

// With a record the line shows the stored condition; with null it is a new line with the first
// column and that column's defaults.
void TFFilter::DodajLinie(const FilterData* zapis)
{
    Linia l;
    l.Log = new QComboBox(lines_);
    l.Log->addItems({QStringLiteral("lub"), QStringLiteral("i")});
    // The stored joint is 0 for the first line, 1 for "lub" and 2 for "i", one more than the index
    // in the box. A stored 2 selects index 1, and 0 gives -1, no selection.
    l.Log->setCurrentIndex(zapis ? zapis->Log - 1 : 0);
    l.Kolumna = new QComboBox(lines_);
    int selected = 0;
    // Entries are added in the order of Komponenty, and KomponentLinii relies on it to turn the
    // box index back into a component.
    for (std::size_t i = 0; i < okno_->Komponenty.size(); ++i) {
        l.Kolumna->addItem(okno_->Komponenty[i]->Nazwa);
        if (zapis && okno_->Komponenty[i]->IdKomponentu == zapis->IdKomponentu)
            selected = int(i);
    }
    // A stored line of a condition the window no longer has opens without a
    // column and must be corrected before OK.
    if (zapis && !okno_->ZnajdzKomponent(zapis->IdKomponentu))
        selected = -1;
    l.Kolumna->setMaxVisibleItems(std::max(1, l.Kolumna->count()));
    l.Kolumna->setCurrentIndex(selected);
    l.Operator = new QComboBox(lines_);
    // Only a placeholder: UstawLinie hides and deletes the previous value control without a null
    // check, so there must be one.
    l.Wartosc = new QLineEdit(lines_);
    l.Wybierz = new QPushButton(QStringLiteral("..."), lines_);
    l.Wybierz->setFixedWidth(24);
    l.IdRekordu = zapis ? zapis->IdRekordu : 0;
    // The value control is left out because UstawLinie replaces it and installs the filter on the
    // new one.
    for (QWidget* w : std::initializer_list<QWidget*>{l.Log, l.Kolumna, l.Operator, l.Wybierz})
        w->installEventFilter(this);
    // The line must be in linie_ before UstawLinie runs, as that method finds it by index.
    linie_.push_back(l);
    const int index = int(linie_.size()) - 1;
    UstawLinie(index, zapis);
    // Connected only after the stored column and value are set. Earlier, the initial selection
    // would call UstawLinie with null and reset the line. The handlers keep the widget and look up
    // its index when they run, because deleting a line moves the later ones up.
    QComboBox* column = l.Kolumna;
    connect(column, &QComboBox::currentIndexChanged, this, [this, column] {
        const int n = IndeksLinii(column);
        if (n >= 0)
            UstawLinie(n, nullptr);
    });
    QPushButton* pick = l.Wybierz;
    connect(pick, &QPushButton::clicked, this, [this, pick] { WybierzClick(IndeksLinii(pick)); });
}

// Returns null when no column is selected. The index is valid only as long as the window's
// Komponenty stay as they were when the line was built.
TFilterComponent* TFFilter::KomponentLinii(int linia) const
{
    const int i = linie_[linia].Kolumna->currentIndex();
    return i >= 0 && i < int(okno_->Komponenty.size()) ? okno_->Komponenty[i].get() : nullptr;
}

// Rebuilds the operator list and the value control for the kind of the selected column. It runs
// for a new line and again on a column change, then with null so that nothing of the old value is
// carried into the new control.
void TFFilter::UstawLinie(int linia, const FilterData* zapis)
{
    Linia& l = linie_[linia];
    TFilterComponent* component = KomponentLinii(linia);
    // A line without a column is treated as text, so it still has a usable control until the user
    // picks a column.
    const int kind = component ? component->Rodzaj : WarunekTekst;
    const QStringList operators = OperatoryRodzaju(kind);
    l.Operator->clear();
    l.Operator->addItems(operators);
    l.Operator->setMaxVisibleItems(std::max(1, int(operators.size())));
    // The same code can have a different text in another kind, so the search goes by the shown
    // text. A text missing from this kind's list gives -1 and falls back to the first operator.
    const int op = zapis ? int(operators.indexOf(PokazanyOperator(zapis->Operator, operators))) : 0;
    l.Operator->setCurrentIndex(op < 0 ? 0 : op);

    QWidget* value = nullptr;
    switch (kind) {
    case WarunekLista:
        // The choices are added further down, after the box has become l.Wartosc, since
        // DodajWartosc reaches it through the line.
        value = new QComboBox(lines_);
        break;
    case WarunekData: {
        auto* edit = new QDateEdit(lines_);
        edit->setDisplayFormat(FormatPolaDaty);
        edit->setCalendarPopup(true);
        edit->setTime(QTime(0, 0));
        edit->setDate(zapis ? KonwertujTekstNaDate(zapis->Wartosc) : QDate::currentDate());
        value = edit;
        break;
    }
    default: {
        auto* edit = new QLineEdit(lines_);
        // Allows an optional minus, digits with spaces, and at most two decimals after a comma or
        // point: "-1 234,50" fits, "1,234" does not. An empty box fits too.
        if (kind == WarunekKwota)
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("^-?[0-9 ]*([,.][0-9]{0,2})?$")), edit));
        // The text of this kind comes from the pick button, so typing is disabled.
        if (kind == WarunekWybor)
            edit->setEnabled(false);
        if (zapis)
            edit->setText(zapis->Wartosc);
        value = edit;
    }
    }
    // The previous control goes; the new one takes its place.
    l.Wartosc->hide();
    // Deletion waits for the event loop, so the old control is hidden first; otherwise it would
    // stay visible next to its successor.
    l.Wartosc->deleteLater();
    l.Wartosc = value;
    // Must be empty before the component fills the box: the code at position i of Kody belongs to
    // entry i of the box.
    l.Kody.clear();
    if (auto* box = qobject_cast<QComboBox*>(value)) {
        if (component)
            component->WypelnijWartosciFiltru(linia, *this);
        box->setMaxVisibleItems(std::max(1, box->count()));
        // A box selects its first entry by itself when filled, so this is set explicitly. A new
        // line, or a stored code no longer offered, gets -1, which CzytajLinie refuses until the
        // user chooses.
        box->setCurrentIndex(zapis ? int(l.Kody.indexOf(zapis->Wartosc)) : -1);
    }
    l.Wartosc->installEventFilter(this);
    l.Wybierz->setVisible(kind == WarunekWybor || kind == WarunekTekstWybor);
    RozmiescLinie();
}

// Called back by a component from within UstawLinie. Calls for a line that does not exist or that
// has no list are ignored.
void TFFilter::DodajWartosc(int linia, const QString& caption, int code)
{
    if (linia < 0 || linia >= int(linie_.size()))
        return;
    if (auto* box = qobject_cast<QComboBox*>(linie_[linia].Wartosc)) {
        box->addItem(caption);
        // Added together with the caption, so that box and Kody keep the same length and order.
        linie_[linia].Kody << QString::number(code);
    }
}

// Brings the grid, the joints, the delete button and the marker in line with linie_. It has to run
// after a change to the lines or to biezaca_.
void TFFilter::RozmiescLinie()
{
    for (int n = 0; n < int(linie_.size()); ++n) {
        Linia& l = linie_[n];
        if (n == 0 && l.Log->isEnabled()) {
            l.Log->setEnabled(false);
            l.Log->setCurrentIndex(-1);
        } else if (n > 0 && !l.Log->isEnabled()) {
            l.Log->setEnabled(true);
            l.Log->setCurrentIndex(0);
        }
        // Adding a widget that is already in the grid moves it, so the rows close up after a
        // deletion.
        grid_->addWidget(l.Log, n, 1);
        grid_->addWidget(l.Kolumna, n, 2);
        grid_->addWidget(l.Operator, n, 3);
        grid_->addWidget(l.Wartosc, n, 4);
        grid_->addWidget(l.Wybierz, n, 5);
        // A child created while its parent is on screen starts hidden. The pick button is not
        // shown here, because UstawLinie decides that by kind.
        l.Wartosc->show();
    }
    BDelete->setEnabled(linie_.size() > 1);
    PokazZnacznik();
}

void TFFilter::PokazZnacznik()
{
    if (linie_.empty()) {
        IRow->hide();
        return;
    }
    // Needs biezaca_ to be a valid index; callers that change the number of lines correct it
    // before they get here.
    grid_->addWidget(IRow, biezaca_, 0);
    IRow->show();
}

int TFFilter::LiniaZnacznika() const
{
    const int i = grid_->indexOf(IRow);
    // isHidden looks at the label's own state, so the answer is also right while the dialog itself
    // is not on screen.
    if (i < 0 || IRow->isHidden())
        return -1;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid_->getItemPosition(i, &row, &column, &rows, &columns);
    return row;
}

void TFFilter::UstawBiezacaLinie(int linia)
{
    if (linia >= 0 && linia < int(linie_.size())) {
        biezaca_ = linia;
        PokazZnacznik();
    }
}

void TFFilter::BAddClick()
{
    if (int(linie_.size()) >= MaksimumLiniiFiltru) {
        PokazKomunikat(QStringLiteral("Maksimum 8 dozwolonych linii    "), QStringLiteral("Uwaga !"), 48);
    } else {
        DodajLinie(nullptr);
        // DodajLinie has already laid out the grid with the old current line, so the layout runs
        // again to move the marker to the new one.
        biezaca_ = int(linie_.size()) - 1;
        RozmiescLinie();
        linie_.back().Kolumna->setFocus();
    }
    BDelete->setEnabled(linie_.size() > 1);
}

void TFFilter::BDeleteClick()
{
    if (linie_.size() <= 1)
        return;
    Linia l = linie_[biezaca_];
    for (QWidget* w : std::initializer_list<QWidget*>{l.Log, l.Kolumna, l.Operator, l.Wartosc, l.Wybierz})
        delete w;
    linie_.erase(linie_.begin() + biezaca_);
    if (biezaca_ >= int(linie_.size())) {
        biezaca_ = int(linie_.size()) - 1;
        linie_[biezaca_].Kolumna->setFocus();
    }
    RozmiescLinie();
}

void TFFilter::WybierzClick(int linia)
{
    // IndeksLinii gives -1 for a widget that no longer belongs to a line.
    if (linia < 0)
        return;
    UstawBiezacaLinie(linia);
    TFilterComponent* component = KomponentLinii(linia);
    if (!component)
        return;
    QString caption;
    // The component gets the current record id and returns the one to keep; the caption it fills
    // in becomes the text of the line.
    const int id = component->WybierzWartosc(linie_[linia].IdRekordu, caption);
    if (auto* edit = qobject_cast<QLineEdit*>(linie_[linia].Wartosc))
        edit->setText(caption);
    linie_[linia].IdRekordu = id;
}

// Turns the widgets of a line back into a record. On false the record may be partly filled, and
// Zatwierdz then discards the whole set.
bool TFFilter::CzytajLinie(int linia, FilterData& out) const
{
    const Linia& l = linie_[linia];
    TFilterComponent* component = KomponentLinii(linia);
    if (!component)
        return false;
    // Reverse of the step in DodajLinie: index 0 becomes 1 and index 1 becomes 2, while the first
    // line is stored as 0.
    out.Log = linia == 0 ? 0 : l.Log->currentIndex() + 1;
    out.IdKomponentu = component->IdKomponentu;
    out.Operator = KodOperatora(l.Operator->currentText());
    out.IdRekordu = l.IdRekordu;
    if (auto* box = qobject_cast<QComboBox*>(l.Wartosc)) {
        const int i = box->currentIndex();
        // Catches the list left without a selection as well as an index without a code.
        if (i < 0 || i >= l.Kody.size())
            return false;
        out.Wartosc = l.Kody[i];
    } else if (auto* date = qobject_cast<QDateEdit*>(l.Wartosc)) {
        // A fixed form, independent of the display format: 5 December 2023 is stored as
        // "20231205".
        out.Wartosc = date->date().toString(QStringLiteral("yyyyMMdd"));
    } else if (auto* edit = qobject_cast<QLineEdit*>(l.Wartosc)) {
        out.Wartosc = edit->text();
    }
    return true;
}

// Does not stop at the first problem, so a missing name and an unfinished line are both reported
// after one click.
bool TFFilter::Zatwierdz()
{
    bool ok = true;
    if (EFilterName->text().isEmpty()) {
        PokazUwage(QStringLiteral("Podaj nazwę filtru !"));
        EFilterName->setFocus();
        ok = false;
    }
    // The lines are collected apart from the node, so a failed check leaves its stored conditions
    // untouched.
    std::vector<FilterData> lines(linie_.size());
    bool linesOk = true;
    for (int n = 0; n < int(linie_.size()); ++n)
        linesOk = CzytajLinie(n, lines[n]) && linesOk;
    if (!linesOk) {
        PokazUwage(QStringLiteral("Filtr nie został poprawnie skonfigurowany !"));
        ok = false;
    }
    if (!ok)
        return false;
    // The name is written twice: Data()->Nazwa is what Otworz loads next time, Text is the caption
    // of the node.
    wezel_->Data()->Warunki = std::move(lines);
    wezel_->Data()->Nazwa = EFilterName->text();
    wezel_->Text = EFilterName->text();
    return true;
}

// Compares pointers only, so a value control that UstawLinie has replaced is no longer found and
// gives -1.
int TFFilter::IndeksLinii(QObject* widget) const
{
    for (int n = 0; n < int(linie_.size()); ++n) {
        const Linia& l = linie_[n];
        if (widget == l.Log || widget == l.Kolumna || widget == l.Operator || widget == l.Wartosc
            || widget == l.Wybierz)
            return n;
    }
    return -1;
}

bool TFFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Focus in a control of a line makes that line current, which is what BDeleteClick acts on.
    // The event is only observed and goes on to the base class.
    if (event->type() == QEvent::FocusIn) {
        const int n = IndeksLinii(watched);
        if (n >= 0)
            UstawBiezacaLinie(n);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qx
