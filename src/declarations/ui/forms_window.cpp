// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/forms_window.h"
#include "core/data/data_module.h"
#include "declarations/declaration_print.h"
#include "declarations/own_forms_engine.h"
#include "framework/progress/progress.h"
#include "platform/db/background_reader.h"
#include "platform/db/database.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>

namespace qx::declarations_ui {

namespace {

using namespace qx::declarations;

QString klucz(std::size_t modul, const QString& id)
{
    return QString::number(modul) + u'/' + id;
}

QString tytulModulow(SilnikFormularzy& s)
{
    QStringList nazwy;
    for (const auto& m : s.Moduly())
        nazwy << m.Nazwa;
    return nazwy.join(QStringLiteral(", "));
}

} // namespace

TFFormularzDeklaracji::TFFormularzDeklaracji(SilnikFormularzy& silnik, QWidget* owner)
    : QDialog(owner), silnik_(silnik)
{
    setWindowTitle(QStringLiteral("Deklaracja ") + tytulModulow(silnik));
    auto* uklad = new QVBoxLayout(this);
    auto* podzial = new QSplitter(Qt::Vertical, this);
    auto* przewijanie = new QScrollArea(podzial);
    przewijanie->setWidgetResizable(true);
    auto* formularze = new QWidget(przewijanie);
    auto* ukladFormularzy = new QVBoxLayout(formularze);
    for (std::size_t i = 0; i < silnik.Moduly().size(); ++i) {
        const auto& m = silnik.Moduly()[i];
        if (!m.Modul) {
            ukladFormularzy->addWidget(new QLabel(QStringLiteral("Brak modułu deklaracji ") + m.Nazwa + u'.', formularze));
            continue;
        }
        QGroupBox* sekcja = nullptr;
        QFormLayout* pola = nullptr;
        for (const auto& p : m.Modul->Pola()) {
            if (!sekcja || sekcja->title() != p.Sekcja) {
                sekcja = new QGroupBox(p.Sekcja, formularze);
                pola = new QFormLayout(sekcja);
                ukladFormularzy->addWidget(sekcja);
            }
            auto* e = new QLineEdit(sekcja);
            e->setReadOnly(p.Wyliczane);
            e->setObjectName(p.Id);
            if (p.Rodzaj == RodzajPola::Kwota)
                e->setAlignment(Qt::AlignRight);
            pola->addRow((p.Numer.isEmpty() ? QString() : p.Numer + QStringLiteral(". ")) + p.Etykieta, e);
            pola_.insert(klucz(i, p.Id), e);
        }
    }
    ukladFormularzy->addStretch();
    przewijanie->setWidget(formularze);
    Komunikaty = new QTableWidget(0, 3, podzial);
    Komunikaty->setHorizontalHeaderLabels({QStringLiteral("Rodzaj"), QStringLiteral("Komunikat"),
                                           QStringLiteral("Opis")});
    Komunikaty->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Komunikaty->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Komunikaty->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Komunikaty->verticalHeader()->hide();
    Komunikaty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    podzial->setStretchFactor(0, 4);
    podzial->setStretchFactor(1, 1);
    uklad->addWidget(podzial);

    auto* przyciski = new QHBoxLayout;
    BOblicz = new QPushButton(QStringLiteral("Oblicz"), this);
    connect(BOblicz, &QPushButton::clicked, this, [this] { Oblicz(); });
    przyciski->addWidget(BOblicz);
    przyciski->addStretch();
    for (const auto& [tekst, odpowiedz] : {std::pair{"Zapisz", 6}, std::pair{"Zapisz jako nową", 7},
                                          std::pair{"Zapisz jako nową i drukuj", 9}, std::pair{"Zapisz i drukuj", 10}}) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        connect(b, &QPushButton::clicked, this, [this, o = odpowiedz] { Zapisz(o); });
        przyciski->addWidget(b);
    }
    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(zamknij, &QPushButton::clicked, this, [this] { done(2); });
    przyciski->addWidget(zamknij);
    uklad->addLayout(przyciski);
    resize(760, 640);

    // A new form computes at once; a stored one shows what was saved.
    bool zapisane = false;
    for (const auto& m : silnik.Moduly())
        if (m.Modul)
            for (const auto& p : m.Modul->Pola())
                zapisane = zapisane || (p.Wyliczane && !m.Wartosci.value(p.Id).isEmpty());
    if (zapisane)
        pokaz();
    else
        Oblicz();
}

QLineEdit* TFFormularzDeklaracji::Pole(int modul, const QString& id) const
{
    return pola_.value(klucz(std::size_t(modul), id));
}

void TFFormularzDeklaracji::przejmij()
{
    for (std::size_t i = 0; i < silnik_.Moduly().size(); ++i) {
        auto& m = silnik_.Moduly()[i];
        if (!m.Modul)
            continue;
        for (const auto& p : m.Modul->Pola())
            if (!p.Wyliczane)
                if (QLineEdit* e = pola_.value(klucz(i, p.Id)))
                    m.Wartosci[p.Id] = e->text();
    }
}

void TFFormularzDeklaracji::pokaz()
{
    for (std::size_t i = 0; i < silnik_.Moduly().size(); ++i)
        for (auto it = silnik_.Moduly()[i].Wartosci.cbegin(); it != silnik_.Moduly()[i].Wartosci.cend(); ++it)
            if (QLineEdit* e = pola_.value(klucz(i, it.key())))
                e->setText(it.value());
    const auto& k = silnik_.Komunikaty();
    Komunikaty->setRowCount(int(k.size()));
    for (int r = 0; r < k.size(); ++r) {
        Komunikaty->setItem(r, 0, new QTableWidgetItem(k[r].Rodzaj));
        auto* tekst = new QTableWidgetItem(k[r].Tekst);
        tekst->setToolTip(k[r].Tekst);
        Komunikaty->setItem(r, 1, tekst);
        Komunikaty->setItem(r, 2, new QTableWidgetItem(k[r].Opis));
    }
}

void TFFormularzDeklaracji::Oblicz()
{
    przejmij();
    ObliczPozaWatkiemOkna(silnik_);
    pokaz();
}

void ObliczPozaWatkiemOkna(SilnikFormularzy& silnik)
{
    qx::db::BackgroundReader* tlo = nullptr;
    if (DataM && QCoreApplication::instance() && !DataM->EditConnection.Physical().inTransaction())
        tlo = DataM->EditConnection.Physical().database().backgroundReader();
    if (!tlo) {
        silnik.Oblicz();
        return;
    }
    DataM->TempDir();   // made here: the XML check there only reads it
    struct Stan {
        bool koniec = false;
        std::atomic<bool> policzone{false};
        std::exception_ptr blad;
    };
    auto stan = std::make_shared<Stan>();
    QEventLoop petla;
    // Goes with the job, run or dropped (a reader stopped before it ran):
    // either way the wait ends.
    struct Koniec {
        Koniec(std::shared_ptr<Stan> s, QEventLoop* p) : stan(std::move(s)), petla(p) {}
        Koniec(const Koniec&) = delete;
        Koniec& operator=(const Koniec&) = delete;
        ~Koniec()
        {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [stan = stan, petla = petla] {
                stan->koniec = true;
                if (petla)
                    petla->quit();
            }, Qt::QueuedConnection);
        }
        std::shared_ptr<Stan> stan;
        QPointer<QEventLoop> petla;
    };
    auto koniec = std::make_shared<Koniec>(stan, &petla);
    tlo->post([&silnik, stan, koniec = std::move(koniec)](qx::db::Connection* c) {
        if (!c)
            return;
        try {
            silnik.Oblicz(*c);
        } catch (...) {
            stan->blad = std::current_exception();
        }
        stan->policzone = true;
    });
    // A short computation shows no window.
    std::optional<TProgressWindow> postep;
    QTimer chwila;
    chwila.setSingleShot(true);
    QObject::connect(&chwila, &QTimer::timeout, [&postep] {
        postep.emplace(false, QStringLiteral("Trwa obliczanie deklaracji. Proszę czekać ..."), 1);
    });
    chwila.start(100);
    if (!stan->koniec)
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    chwila.stop();
    postep.reset();
    // Without a session of its own: here.
    if (!stan->policzone)
        silnik.Oblicz();
    if (stan->blad)
        std::rethrow_exception(stan->blad);
}

void TFFormularzDeklaracji::Zapisz(int odpowiedz)
{
    przejmij();
    silnik_.ZapamietajParametry();
    done(odpowiedz);
}

int PokazFormularzeDeklaracji(SilnikFormularzy& silnik)
{
    TFFormularzDeklaracji okno(silnik);
    return okno.exec();
}

void DrukujFormularzDeklaracji(SilnikFormularzy& silnik, int rodzaj, const QString& tekst)
{
    QTextDocument dokument;
    const QString tytul = rodzaj == 7 ? QStringLiteral("Deklaracja ") + tytulModulow(silnik) : tekst;
    dokument.setHtml(UkladWydrukuDeklaracji(silnik, tytul));
    if (rodzaj == 7) {
        QPdfWriter pdf(tekst);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(tytul);
        dokument.print(&pdf);
        return;
    }
    QPrinter drukarka;
    drukarka.setDocName(tytul);
    QPrintDialog dialog(&drukarka);
    if (dialog.exec() == QDialog::Accepted)
        dokument.print(&drukarka);
}

} // namespace qx::declarations_ui
