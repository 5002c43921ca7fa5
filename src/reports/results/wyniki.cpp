// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/results/wyniki.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "reports/results/printer_choice.h"
#include "reports/results/rtf_writer.h"
#include "reports/mail.h"
#include "reports/temp_files.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

TFWyniki* FWyniki = nullptr;

TFWyniki& Wyniki()
{
    if (!FWyniki)
        FWyniki = new TFWyniki;
    return *FWyniki;
}

namespace {

const QString kSekcja = QStringLiteral("FWyniki");
// "Courier New" where it is installed, otherwise a fixed-pitch font the
// system has ("DejaVu Sans Mono" on most Linux systems): a name that exists.
const QString& domyslnaCzcionka()
{
    static const QString nazwa = [] {
        const QStringList rodziny = QFontDatabase::families();
        for (const QString& f : {QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
                                 QStringLiteral("Liberation Mono")})
            if (rodziny.contains(f))
                return f;
        const QString systemowa = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        if (rodziny.contains(systemowa))
            return systemowa;
        for (const QString& f : rodziny)
            if (QFontDatabase::isFixedPitch(f))
                return f;
        return QStringLiteral("Courier New");
    }();
    return nazwa;
}

QColor kolorWindows(int c)
{
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

bool stalaSzerokosc(const QFont& font)
{
    const QFontMetrics m(font);
    return m.horizontalAdvance(u'W') == m.horizontalAdvance(u'i');
}

QToolButton* przyciskStylu(const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setCheckable(true);
    QFont f = b->font();
    if (text == u"B")
        f.setBold(true);
    else if (text == u"I")
        f.setItalic(true);
    else
        f.setUnderline(true);
    b->setFont(f);
    return b;
}

} // namespace

TFWyniki::TFWyniki(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FWyniki"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FFonts = new QWidget(this);
    auto* fonts = new QHBoxLayout(FFonts);
    fonts->setContentsMargins(4, 2, 4, 2);
    HeightSpin = new QSpinBox(FFonts);
    HeightSpin->setRange(5, 40);
    HeightSpin->setValue(8);
    HeightSpin->setToolTip(QStringLiteral("Wielkość czcionki"));
    FontBox = new QFontComboBox(FFonts);
    FontBox->setCurrentFont(QFont(domyslnaCzcionka()));
    BBold = przyciskStylu(QStringLiteral("B"), FFonts);
    BItalic = przyciskStylu(QStringLiteral("I"), FFonts);
    BUnderline = przyciskStylu(QStringLiteral("U"), FFonts);
    fonts->addWidget(HeightSpin);
    fonts->addWidget(FontBox, 1);
    fonts->addWidget(BBold);
    fonts->addWidget(BItalic);
    fonts->addWidget(BUnderline);
    fonts->addStretch();
    FFonts->hide();
    UstawTag(FFonts, 0);
    layout->addWidget(FFonts);

    Memo = new QTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setAcceptRichText(true);
    QFont designed(QStringLiteral("System"), 8);
    designed.setBold(true);
    Memo->setFont(designed);
    QPalette palette = Memo->palette();
    palette.setColor(QPalette::Base, kolorWindows(OpcjeIni.BrowserTlo));
    // The selection stays visible when the focus goes to the font controls.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    Memo->setPalette(palette);
    layout->addWidget(Memo, 1);

    Panel1 = new QWidget(this);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(4, 4, 4, 4);
    auto dodaj = [&](const QString& caption, const QString& key, int shortcut, TQXButton*& button,
                     TQXShortcutLabel*& label) {
        button = DodajPrzyciskZeSkrotem(Panel1, buttons, caption, key, shortcut, label);
    };
    dodaj(QStringLiteral("Wyślij"), QStringLiteral("Ctrl+M"), Qt::Key_M | Qt::ControlModifier, BSend,
          LSend);
    dodaj(QStringLiteral("Do pliku"), QStringLiteral("Ctrl+P"), Qt::Key_P | Qt::ControlModifier,
          BSave, LSave);
    dodaj(QStringLiteral("Drukuj"), QStringLiteral("F3"), Qt::Key_F3, BDrukuj, LDrukuj);
    buttons->addStretch();
    dodaj(QStringLiteral("Zamknij"), QStringLiteral("Esc"), Qt::Key_Escape, BOK, LOK);
    BOK->ModalResult = 1;
    layout->addWidget(Panel1);

    auto chroniony = [this](void (TFWyniki::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& e) {
                ApplicationException(e);
            }
        };
    };
    connect(BDrukuj, &QPushButton::clicked, this, chroniony(&TFWyniki::BDrukujClick));
    connect(BSave, &QPushButton::clicked, this, chroniony(&TFWyniki::BSaveClick));
    connect(BSend, &QPushButton::clicked, this, chroniony(&TFWyniki::BSendClick));
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FontBox, &QFontComboBox::currentFontChanged, this, [this] { AttChange(FontBox); });
    connect(HeightSpin, &QSpinBox::valueChanged, this, [this] { AttChange(HeightSpin); });
    for (QToolButton* b : {BBold, BItalic, BUnderline})
        connect(b, &QToolButton::toggled, this, [this, b] { AttChange(b); });
    connect(Memo, &QTextEdit::cursorPositionChanged, this, &TFWyniki::MemoSelectionChange);

    // The window sees the keys first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
}

int TFWyniki::TrybCzcionki() const
{
    return Tag(FFonts);
}

int TFWyniki::Pokaz()
{
    setSizeGripEnabled(true);
    setWindowFlags((windowFlags() & ~Qt::FramelessWindowHint) | Qt::Window
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    return exec();
}

int TFWyniki::UstawUprawnieniaIPokaz(const QString& kluczWyslij, const QString& kluczZapisz,
                                     const QString& kluczDrukuj)
{
    const bool wyslij = SprawdzUprawnienie(kluczWyslij, false);
    const bool zapisz = SprawdzUprawnienie(kluczZapisz, false);
    const bool drukuj = SprawdzUprawnienie(kluczDrukuj, false);
    BSend->setVisible(wyslij);
    LSend->setVisible(wyslij);
    BSave->setVisible(zapisz);
    LSave->setVisible(zapisz);
    BDrukuj->setVisible(drukuj);
    LDrukuj->setVisible(drukuj);
    return Pokaz();
}

void TFWyniki::PrzygotujPrzyStarcie()
{
    QString nazwa;
    ReadIni(kSekcja, QStringLiteral("FNazwa"), nazwa, domyslnaCzcionka());
    QString rozmiar;
    ReadIni(kSekcja, QStringLiteral("FRozmiar"), rozmiar, QString::number(HeightSpin->value()));
    bool ok = false;
    int punkty = rozmiar.trimmed().toInt(&ok);
    if (!ok)
        punkty = 8;
    {
        const QSignalBlocker b1(FontBox);
        const QSignalBlocker b2(HeightSpin);
        FontBox->setCurrentFont(QFont(nazwa));
        HeightSpin->setValue(punkty);
    }
    FormHide();
}

QRect TFWyniki::Rozmiar(const QStringList& lines, const QFont& font, const QRect& screen,
                        int scrollBarWidth)
{
    qsizetype n = 0;
    for (const QString& line : lines)
        n = std::max(n, line.size());
    QString probe;
    probe.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        probe += (i % 2 == 0) ? u'Y' : u'y';
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(probe);
    const int h = metrics.height();
    int width = std::min(w + 30, int(0.9 * screen.width()));
    const int height = int(0.9 * screen.height());
    if (qint64(lines.size()) * h > height)
        width += scrollBarWidth;
    return QRect(screen.x() + (screen.width() - width) / 2, screen.y() + (screen.height() - height) / 2,
                 width, height);
}

bool TFWyniki::NazwaRtf(const QString& fileName)
{
    return fileName.size() >= 5 && fileName.right(3).compare(u"rtf", Qt::CaseInsensitive) == 0;
}

void TFWyniki::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFWyniki::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    try {
        FormHide();
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
}

void TFWyniki::FormShow()
{
    QString nazwa;
    ReadIni(kSekcja, QStringLiteral("FNazwa"), nazwa, domyslnaCzcionka());
    {
        const QSignalBlocker block(FontBox);
        FontBox->setCurrentFont(QFont(nazwa));
    }

    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    const QStringList lines = Memo->toPlainText().split(u'\n');
    setGeometry(Rozmiar(lines, Memo->font(), obszar, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));

    if (FFonts->isHidden()) {
        UstawTag(FFonts, 1);
        FFonts->show();
    } else {
        UstawTag(FFonts, 0);
    }

    QTextCursor cursor = Memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Memo->setTextCursor(cursor);
    // No processEvents here: a close handled before exec's loop runs would
    // leave the modal loop waiting on a hidden window.
}

void TFWyniki::FormHide()
{
    OrientacjaWydruku = 0;
    // Before the login there is no settings file to keep them in.
    if (!UserIni.FileName().isEmpty()) {
        WriteIni(kSekcja, QStringLiteral("FNazwa"), FontBox->currentFont().family());
        WriteIni(kSekcja, QStringLiteral("FRozmiar"), QString::number(HeightSpin->value()));
    }

    for (QToolButton* b : {BBold, BItalic, BUnderline}) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    {
        const QSignalBlocker block(Memo);
        Memo->clear();
        QFont font(FontBox->currentFont().family());
        font.setPointSize(HeightSpin->value());
        Memo->setFont(font);
        Memo->document()->setDefaultFont(font);
        QTextCharFormat format;
        format.setFont(font);
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        Memo->setCurrentCharFormat(format);
    }
    FFonts->hide();
    Memo->setReadOnly(true);
    UstawTag(FFonts, 0);
    przywrocPrzyciski();
}

void TFWyniki::przywrocPrzyciski()
{
    for (QWidget* w : std::initializer_list<QWidget*>{BSend, LSend, BSave, LSave, BDrukuj, LDrukuj})
        w->setVisible(true);
}

QFont TFWyniki::czcionkaKontrolek() const
{
    QFont font(FontBox->currentFont().family());
    font.setPointSize(HeightSpin->value());
    font.setBold(BBold->isChecked());
    font.setItalic(BItalic->isChecked());
    font.setUnderline(BUnderline->isChecked());
    return font;
}

void TFWyniki::AttChange(QObject* sender)
{
    if (TrybCzcionki() == 1) {
        const QFont font = czcionkaKontrolek();
        if (sender == FontBox && !stalaSzerokosc(font)) {
            const bool tak = ZadajPytanie(
                QStringLiteral("Wydruk przy użyciu tej czcionki może być nieczytelny.\n"
                               "Zalecane jest używanie czcionek o stałej szerokości takich jak np. "
                               "Courier lub Courier New.\n"
                               "Czy mimo to użyć czcionki  ")
                + font.family() + QStringLiteral(" ?"));
            if (!tak) {
                const QSignalBlocker block(FontBox);
                FontBox->setCurrentFont(QFont(Memo->font().family()));
                Memo->setFocus();
                return;
            }
        }
        const QSignalBlocker block(Memo);
        Memo->setFont(font);
        Memo->document()->setDefaultFont(font);
        QTextCursor all(Memo->document());
        all.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setFont(font);
        all.mergeCharFormat(format);
    } else {
        QTextCharFormat format;
        format.setFontFamilies({FontBox->currentFont().family()});
        format.setFontPointSize(HeightSpin->value());
        format.setFontWeight(BBold->isChecked() ? QFont::Bold : QFont::Normal);
        format.setFontItalic(BItalic->isChecked());
        format.setFontUnderline(BUnderline->isChecked());
        Memo->mergeCurrentCharFormat(format);
    }
    Memo->setFocus();
}

void TFWyniki::MemoSelectionChange()
{
    if (TrybCzcionki() != 1)
        return;
    const QTextCharFormat format = Memo->currentCharFormat();
    const QFont font = format.font();
    const QSignalBlocker b1(FontBox);
    const QSignalBlocker b2(HeightSpin);
    const QSignalBlocker b3(BBold);
    const QSignalBlocker b4(BItalic);
    const QSignalBlocker b5(BUnderline);
    FontBox->setCurrentFont(QFont(font.family()));
    if (font.pointSize() > 0)
        HeightSpin->setValue(font.pointSize());
    BBold->setChecked(font.bold());
    BItalic->setChecked(font.italic());
    BUnderline->setChecked(font.underline());
}

void TFWyniki::BDrukujClick()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!WybierzDrukarke(printer, this))
        return;
    if (OrientacjaWydruku == 1)
        printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    DrukujDokument(*Memo->document(), printer, 1000, 500);
    OrientacjaWydruku = 0;
}

void TFWyniki::BSaveClick()
{
    const QString proposed = windowTitle() + QStringLiteral(".rtf");
    QString file;
    if (WybierzPlik) {
        file = WybierzPlik(this, proposed);
    } else {
        QFileDialog dialog(this, QStringLiteral("Zapisz wyniki"), proposed,
                           QStringLiteral("Rich Text (*.rtf);;Pliki Tekstowe (*.txt)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("rtf"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = dialog.selectedFiles().constFirst();
    }
    if (!file.isEmpty())
        ZapiszDoPliku(file);
}

void TFWyniki::ZapiszDoPliku(const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(("Nie można zapisać pliku " + fileName).toStdString());
    if (NazwaRtf(fileName)) {
        file.write(DokumentJakoRtf(*Memo->document()));
    } else {
        QString text;
        for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next())
            text += b.text() + u'\n';
        file.write(text.toUtf8());
    }
    if (!file.commit())
        throw std::runtime_error(("Nie można zapisać pliku " + fileName).toStdString());
}

void TFWyniki::BSendClick()
{
    const QString file =
        PlikTymczasowy(QStringLiteral("PLT_wyniki") + AktualnePolaczenie.ProcesHosta + QStringLiteral(".rtf"));
    ZapiszDoPliku(file);
    const QString adres = RodzajKontekstu() == KontekstFirmy ? AktualnaFirma.EMail : AktualnyUdzialowiec.EMail;
    SendMail(file, windowTitle() + QStringLiteral(".rtf"), adres);
}

bool TFWyniki::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(object, event);
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || w->window() != this)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    int key = k->key();
    if (k->modifiers() & Qt::ControlModifier)
        key |= Qt::ControlModifier;
    TQXShortcutLabel::ScanButtons(this, key, k->modifiers());
    return key == 0;
}

} // namespace qx
