// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/print_preview.h"
#include "reports/report_pages.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx {

TFPodgladStron::TFPodgladStron(const ZrodloStron& strony, const QString& tytul, std::function<void()> drukuj,
                               QWidget* parent)
    : QDialog(parent), strony_(strony)
{
    setWindowTitle(tytul.isEmpty() ? QStringLiteral("Podgląd wydruku") : tytul);
    setSizeGripEnabled(true);
    Tekst = new QPlainTextEdit(this);
    Tekst->setReadOnly(true);
    Tekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    Tekst->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LStrona = new QLabel(this);
    BPierwsza = new QPushButton(QStringLiteral("Pierwsza"), this);
    BPoprzednia = new QPushButton(QStringLiteral("Poprzednia"), this);
    BNastepna = new QPushButton(QStringLiteral("Następna"), this);
    BOstatnia = new QPushButton(QStringLiteral("Ostatnia"), this);
    BDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BPierwsza->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    BPoprzednia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    BNastepna->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    BOstatnia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    BDrukuj->setShortcut(Qt::Key_F3);
    BDrukuj->setVisible(bool(drukuj));
    PWczytane = new QProgressBar(this);
    PWczytane->setTextVisible(false);
    PWczytane->setMaximumWidth(120);
    PWczytane->hide();
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {BPierwsza, BPoprzednia, BNastepna, BOstatnia})
        przyciski->addWidget(b);
    przyciski->addWidget(LStrona, 1, Qt::AlignCenter);
    przyciski->addWidget(PWczytane);
    przyciski->addWidget(BDrukuj);
    przyciski->addWidget(BZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Tekst, 1);
    uklad->addLayout(przyciski);
    connect(BPierwsza, &QPushButton::clicked, this, [this] { PokazStrone(0); });
    connect(BPoprzednia, &QPushButton::clicked, this, [this] { PokazStrone(biezaca_ - 1); });
    connect(BNastepna, &QPushButton::clicked, this, [this] { PokazStrone(biezaca_ + 1); });
    connect(BOstatnia, &QPushButton::clicked, this, [this] { PokazStrone(strony_.Liczba() - 1); });
    connect(BDrukuj, &QPushButton::clicked, this, [drukuj] { drukuj(); });
    connect(BZamknij, &QPushButton::clicked, this, &QDialog::accept);
    PokazStrone(0);
    const QFontMetrics fm(Tekst->font());
    resize(std::max(640, fm.horizontalAdvance(QString(100, u'0'))), std::max(480, fm.lineSpacing() * 40));
}

void TFPodgladStron::PokazStrone(int i)
{
    pokaz(i, false);
}

void TFPodgladStron::Odswiez()
{
    pokaz(biezaca_, true);
}

void TFPodgladStron::UstawCzytanie(bool trwa)
{
    czytanie_ = trwa;
    BDrukuj->setEnabled(!trwa);
    PWczytane->setVisible(trwa);
    Odswiez();
}

void TFPodgladStron::pokaz(int i, bool zawsze)
{
    const int ostatnia = strony_.Liczba() - 1;
    i = std::clamp(i, 0, std::max(0, ostatnia));
    if (i != biezaca_ || zawsze) {
        biezaca_ = i;
        const QString tekst = i < strony_.Gotowych()
                                  ? strony_.Strona(i).join(u'\n')
                                  : QStringLiteral("Trwa przygotowanie wydruku. Proszę czekać ...");
        // The same text again keeps where the page is scrolled to.
        if (tekst != Tekst->toPlainText())
            Tekst->setPlainText(tekst);
    }
    LStrona->setText(QStringLiteral("Strona %1 z %2").arg(i + 1).arg(std::max(1, ostatnia + 1)));
    BPierwsza->setEnabled(i > 0);
    BPoprzednia->setEnabled(i > 0);
    BNastepna->setEnabled(i < ostatnia);
    BOstatnia->setEnabled(i < ostatnia);
    if (czytanie_) {
        PWczytane->setRange(0, std::max(1, ostatnia + 1));
        PWczytane->setValue(std::min(strony_.Gotowych(), ostatnia + 1));
    }
}

} // namespace qx
