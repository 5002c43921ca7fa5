// SPDX-License-Identifier: GPL-3.0-or-later
// The filter dialog driven headless: lines, operators, limits and the
// write-back into the node.
#include "core/messages/recording_presenter.h"
#include "framework/filters/typed_conditions.h"
#include "framework/filters_ui/filter_dialog.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using qx::FilterData;
using qx::TFFilter;

// A list condition with two fixed choices, codes 1 and 2. Other codes, such as the 9 used below,
// are therefore not on offer.
class TFCLista : public qx::TFilterComponent {
public:
    explicit TFCLista(qx::TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Typ");
        IdKomponentu = 402;
        Rodzaj = qx::WarunekLista;
    }
    // Called from UstawLinie while the line is being set up; the line number is passed back
    // unchanged so the entries land in the right box.
    void WypelnijWartosciFiltru(int line, qx::TFilterValueSink& dialog) override
    {
        dialog.DodajWartosc(line, QStringLiteral("Dostawca"), 1);
        dialog.DodajWartosc(line, QStringLiteral("Odbiorca"), 2);
    }
};

// A condition whose value is picked as a record. The caption is built from the returned id, so a
// test can tell from the text which record was chosen.
class TFCWybor : public qx::TFilterComponent {
public:
    explicit TFCWybor(qx::TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Kontrahent");
        IdKomponentu = 103;
        Rodzaj = qx::WarunekWybor;
        TypObiektu = 4;
    }
    int WybierzWartosc(int current, QString& opis) override
    {
        // The base class does the picking; the tests steer it through host.WybierzRekord.
        const int id = TFilterComponent::WybierzWartosc(current, opis);
        opis = QStringLiteral("Firma nr ") + QString::number(id);
        return id;
    }
};

class FilterDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order here is the order of the column box: 0 Nazwa, 1 Opis zdarzenia, 2 Data, 3 Typ,
        // 4 Kontrahent. The tests depend on both these positions and the ids 1, 110, 2, 402 and
        // 103.
        host.DodajKomponent<qx::TFCText>(QStringLiteral("name"), QStringLiteral("Nazwa"), 1);
        host.DodajKomponent<qx::TFCZapisOpis>();
        host.DodajKomponent<qx::TFCData>(QStringLiteral("day"), QStringLiteral("Data"), 2);
        host.DodajKomponent<TFCLista>();
        host.DodajKomponent<TFCWybor>();
        node = host.DrzewoFiltrow.DodajWezelWlasnegoFiltra(host.DrzewoFiltrow.Wszystkie(), QStringLiteral("F"),
                                                          QStringLiteral("F"), 1);
    }
    // Refers straight to the node's stored conditions: set before Otworz it is the input, read
    // after Zatwierdz it is the result.
    std::vector<FilterData>& lines() { return node->Data()->Warunki; }
    QString op(int n) { return dialog.Linie()[n].Operator->currentText(); }

    // Declared before the dialog, and so destroyed after it, because the dialog keeps pointers to
    // the host and the node.
    qx::TFilterHost host;
    qx::TFilterNode* node = nullptr;
    TFFilter dialog;
    qx::RecordingPresenter presenter;
};

TEST_F(FilterDialog, AnEmptyOwnFilterOpensWithOneNewLine)
{
    dialog.Otworz(&host, node);
    ASSERT_EQ(dialog.Linie().size(), 1u);
    const auto& l = dialog.Linie()[0];
    // The first line has nothing to be joined to, so its joint is disabled and empty.
    EXPECT_FALSE(l.Log->isEnabled());
    EXPECT_EQ(l.Log->currentIndex(), -1);
    EXPECT_EQ(l.Kolumna->currentText(), QStringLiteral("Nazwa"));
    EXPECT_EQ(op(0), QStringLiteral("="));
    EXPECT_EQ(qobject_cast<QLineEdit*>(l.Wartosc)->text(), QString());
    EXPECT_FALSE(dialog.BDelete->isEnabled());
    EXPECT_EQ(dialog.EFilterName->text(), QStringLiteral("F"));
}

TEST_F(FilterDialog, ANewFilterShowsDotsUntilConfirmedAndCancelRemovesIt)
{
    const auto before = host.DrzewoFiltrow.PreOrder().size();
    // DodajWlasnyFiltr blocks in exec, so the click is queued beforehand and runs inside the
    // dialog's own event loop. The new node is already in the tree at that point.
    QTimer::singleShot(0, &dialog, [this] {
        EXPECT_EQ(host.DrzewoFiltrow.PreOrder().back()->Text, QStringLiteral("..."));
        dialog.BCancel->click();
    });
    dialog.DodajWlasnyFiltr(&host, node);
    EXPECT_EQ(host.DrzewoFiltrow.PreOrder().size(), before);

    // The second round confirms, so this time the node stays, one more than before, and takes over
    // the name typed in the dialog.
    QTimer::singleShot(0, &dialog, [this] {
        dialog.EFilterName->setText(QStringLiteral("Mój"));
        qobject_cast<QLineEdit*>(dialog.Linie()[0].Wartosc)->setText(QStringLiteral("x"));
        dialog.BOk->click();
    });
    dialog.DodajWlasnyFiltr(&host, node);
    ASSERT_EQ(host.DrzewoFiltrow.PreOrder().size(), before + 1);
    const qx::TFilterNode* made = host.DrzewoFiltrow.PreOrder().back();
    EXPECT_EQ(made->Text, QStringLiteral("Mój"));
    ASSERT_EQ(made->Data()->Warunki.size(), 1u);
    EXPECT_EQ(made->Data()->Warunki[0].Wartosc, QStringLiteral("x"));
    EXPECT_EQ(made->Data()->Warunki[0].IdKomponentu, 1);
}

TEST_F(FilterDialog, OperatorSixReopensAsTheTextOfItsKind)
{
    // The fields are joint, component id, operator code, value and record id. Code 6 appears under
    // components 110 and 1, which show different texts for it.
    lines() = {{0, 110, 6, QStringLiteral("a"), 0}, {1, 1, 6, QStringLiteral("b"), 0}, {2, 1, 7, QStringLiteral("c"), 0}};
    dialog.Otworz(&host, node);
    EXPECT_EQ(op(0), QStringLiteral("jest postaci"));
    EXPECT_EQ(op(1), QStringLiteral("zawiera"));
    EXPECT_EQ(op(2), QStringLiteral("zaczyna się"));
    EXPECT_EQ(dialog.Linie()[1].Log->currentText(), QStringLiteral("lub"));
    EXPECT_EQ(dialog.Linie()[2].Log->currentText(), QStringLiteral("i"));
    QStringList kind0;
    for (int i = 0; i < dialog.Linie()[1].Operator->count(); ++i)
        kind0 << dialog.Linie()[1].Operator->itemText(i);
    EXPECT_EQ(kind0, (QStringList{"=", "<>", "<", ">", "<=", ">=", "zaczyna się", "zawiera"}));
    // Confirming without a change must give back the same codes, although the lines hold only the
    // operator texts.
    ASSERT_TRUE(dialog.Zatwierdz());
    EXPECT_EQ(lines()[0].Operator, 6);
    EXPECT_EQ(lines()[2].Operator, 7);
    EXPECT_EQ(lines()[2].Log, 2);
}

TEST_F(FilterDialog, DeletingLineZeroMakesTheNextLineFirstWithoutJoint)
{
    // The joints are 0, 2, 1. Once "a" is deleted, "b" becomes the first line and its 2 turns into
    // 0, while "c" keeps its 1.
    lines() = {{0, 1, 0, QStringLiteral("a"), 0}, {2, 1, 0, QStringLiteral("b"), 0}, {1, 1, 0, QStringLiteral("c"), 0}};
    dialog.Otworz(&host, node);
    dialog.UstawBiezacaLinie(0);
    dialog.BDeleteClick();
    ASSERT_EQ(dialog.Linie().size(), 2u);
    EXPECT_FALSE(dialog.Linie()[0].Log->isEnabled());
    EXPECT_EQ(dialog.Linie()[0].Log->currentIndex(), -1);
    ASSERT_TRUE(dialog.Zatwierdz());
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0].Wartosc, QStringLiteral("b"));
    EXPECT_EQ(lines()[0].Log, 0);
    EXPECT_EQ(lines()[1].Log, 1);
}

TEST_F(FilterDialog, TheMarkerSitsOnTheCurrentLine)
{
    lines() = {{0, 1, 0, QStringLiteral("a"), 0}, {1, 1, 0, QStringLiteral("b"), 0}, {2, 1, 0, QStringLiteral("c"), 0}};
    dialog.Otworz(&host, node);
    EXPECT_EQ(dialog.LiniaZnacznika(), 0);
    dialog.UstawBiezacaLinie(2);
    EXPECT_EQ(dialog.LiniaZnacznika(), 2);
    dialog.BAddClick();
    EXPECT_EQ(dialog.LiniaZnacznika(), 3);   // the new line is current
    dialog.BDeleteClick();
    EXPECT_EQ(dialog.LiniaZnacznika(), 2);   // the line before the deleted last one
    dialog.UstawBiezacaLinie(0);
    dialog.BDeleteClick();
    EXPECT_EQ(dialog.LiniaZnacznika(), 0);   // the former line 1 took its place
    dialog.UsunLinie();
    EXPECT_EQ(dialog.LiniaZnacznika(), -1);
}

TEST_F(FilterDialog, ADateLineRoundTripsAsYyyymmdd)
{
    // Component 2 is the date column and operator code 4 is shown as ">=".
    lines() = {{0, 2, 4, QStringLiteral("20240131"), 0}};
    dialog.Otworz(&host, node);
    auto* date = qobject_cast<QDateEdit*>(dialog.Linie()[0].Wartosc);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate(2024, 1, 31));
    EXPECT_EQ(op(0), QStringLiteral(">="));
    // The date is changed so that the stored text must come from the control and not from the old
    // record.
    date->setDate(QDate(2023, 12, 5));
    ASSERT_TRUE(dialog.Zatwierdz());
    EXPECT_EQ(lines()[0].Wartosc, QStringLiteral("20231205"));
    EXPECT_EQ(lines()[0].Operator, 4);
}

TEST_F(FilterDialog, ANinthLineIsRefused)
{
    dialog.Otworz(&host, node);
    // Otworz has already made one line, so seven more reach the limit of eight without a message.
    // Only the next click is refused.
    for (int i = 0; i < 7; ++i)
        dialog.BAddClick();
    EXPECT_EQ(dialog.Linie().size(), 8u);
    EXPECT_TRUE(presenter.messages().isEmpty());
    dialog.BAddClick();
    EXPECT_EQ(dialog.Linie().size(), 8u);
    ASSERT_EQ(presenter.messages().size(), 1);
    EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Maksimum 8 dozwolonych linii    "));
    EXPECT_EQ(presenter.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(presenter.messages()[0].flags, 48);
    EXPECT_TRUE(dialog.BDelete->isEnabled());
}

TEST_F(FilterDialog, AListCodeNoLongerOfferedMustBeCorrectedBeforeOk)
{
    // Code 9 is not among the choices of TFCLista, so the box opens with nothing selected.
    lines() = {{0, 402, 1, QStringLiteral("9"), 0}};
    // The name is cleared as well, so that both checks in Zatwierdz fail at once.
    node->Data()->Nazwa.clear();
    dialog.Otworz(&host, node);
    auto* box = qobject_cast<QComboBox*>(dialog.Linie()[0].Wartosc);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_FALSE(dialog.Zatwierdz());   // both messages after one click
    ASSERT_EQ(presenter.messages().size(), 2);
    EXPECT_EQ(presenter.messages()[0].text, QStringLiteral("Podaj nazwę filtru !"));
    EXPECT_EQ(presenter.messages()[1].text, QStringLiteral("Filtr nie został poprawnie skonfigurowany !"));
    EXPECT_EQ(lines()[0].Wartosc, QStringLiteral("9"));   // unchanged until OK
    dialog.EFilterName->setText(QStringLiteral("Typy"));
    // Index 1 is "Odbiorca", whose code 2 is what gets stored, not the index or the caption.
    box->setCurrentIndex(1);
    ASSERT_TRUE(dialog.Zatwierdz());
    EXPECT_EQ(lines()[0].Wartosc, QStringLiteral("2"));
    EXPECT_EQ(lines()[0].Operator, 1);
    EXPECT_EQ(node->Text, QStringLiteral("Typy"));
}

TEST_F(FilterDialog, APickLineKeepsThePickedIdAndShowsTheCaption)
{
    // Returns the current id plus 41, so the stored 1 must give 42. This shows that the line's own
    // record id reached the picker, along with type 4.
    host.WybierzRekord = [](int type, int current) { return type == 4 ? current + 41 : 0; };
    lines() = {{0, 103, 0, QString(), 1}};
    dialog.Otworz(&host, node);
    const auto& l = dialog.Linie()[0];
    // The dialog is never shown in this test, so isHidden is asked: it reports the button's own
    // state and not that of the window.
    EXPECT_FALSE(l.Wybierz->isHidden());
    l.Wybierz->click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(l.Wartosc)->text(), QStringLiteral("Firma nr 42"));
    ASSERT_TRUE(dialog.Zatwierdz());
    EXPECT_EQ(lines()[0].IdRekordu, 42);
    EXPECT_EQ(lines()[0].Wartosc, QStringLiteral("Firma nr 42"));
    // Another column sets the line up anew, as a new line of that kind.
    dialog.Otworz(&host, node);
    // Position 3 is Typ, a list, so the text box gives way to a combo box and the pick button
    // disappears. The line is fetched again because Otworz has rebuilt the lines and l no longer
    // refers to a current one.
    dialog.Linie()[0].Kolumna->setCurrentIndex(3);
    EXPECT_NE(qobject_cast<QComboBox*>(dialog.Linie()[0].Wartosc), nullptr);
    EXPECT_TRUE(dialog.Linie()[0].Wybierz->isHidden());
}

} // namespace
