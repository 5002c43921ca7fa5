// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/restore_window.h"

#include "archive/container.h"
#include "archive/maker.h"
#include "archive_ui/run_archive.h"
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "framework/progress/progress.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace qx::archive_ui {

namespace {

QPushButton* przyciskOdtwarzania(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    return b;
}

QLineEdit* poleOdtwarzania(QWidget* rodzic, const char* nazwa)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    return e;
}

// The session's PostgreSQL server, or nullptr.
const qx::db::Database* serwerSesji()
{
    const qx::db::Database* db = DataM ? DataM->SessionDatabase() : nullptr;
    return db && db->engine() == qx::db::Engine::PostgreSQL ? db : nullptr;
}

void informacjaOdtwarzania(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

} // namespace

TFOdtworzenieArchiwum::TFOdtworzenieArchiwum(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFOdtworzenieArchiwum"));
    setWindowTitle(QStringLiteral("Odtwarzanie archiwum bazy danych"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    edPlikArchiwum = poleOdtwarzania(this, "edPlikArchiwum");
    btWybierzArchiwum = przyciskOdtwarzania(this, "btWybierzArchiwum", QStringLiteral("..."));
    g->addWidget(new QLabel(QStringLiteral("Plik archiwum :"), this), 0, 0);
    g->addWidget(edPlikArchiwum, 0, 1);
    g->addWidget(btWybierzArchiwum, 0, 2);
    lbRodzajArchiwum = new QLabel(this);
    lbRodzajArchiwum->setObjectName(QStringLiteral("lbRodzajArchiwum"));
    g->addWidget(lbRodzajArchiwum, 1, 1, 1, 2);
    edHasloArchiwum = poleOdtwarzania(this, "edHasloArchiwum");
    edHasloArchiwum->setEchoMode(QLineEdit::Password);
    g->addWidget(new QLabel(QStringLiteral("Hasło archiwum :"), this), 2, 0);
    g->addWidget(edHasloArchiwum, 2, 1, 1, 2);
    edPlikBazy = poleOdtwarzania(this, "edPlikBazy");
    btWybierzPlikBazy = przyciskOdtwarzania(this, "btWybierzPlikBazy", QStringLiteral("..."));
    g->addWidget(new QLabel(QStringLiteral("Plik nowej bazy SQLite :"), this), 3, 0);
    g->addWidget(edPlikBazy, 3, 1);
    g->addWidget(btWybierzPlikBazy, 3, 2);
    lbSerwer = new QLabel(this);
    lbSerwer->setObjectName(QStringLiteral("lbSerwer"));
    edNazwaBazy = poleOdtwarzania(this, "edNazwaBazy");
    edNazwaBazy->setMaxLength(63);
    g->addWidget(lbSerwer, 4, 0);
    g->addWidget(edNazwaBazy, 4, 1, 1, 2);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    auto* uwaga = new QLabel(QStringLiteral("Archiwum odtwarza się zawsze do nowej bazy danych: istniejąca baza nie "
                                            "zostanie zastąpiona."),
                             this);
    uwaga->setWordWrap(true);
    v->addWidget(uwaga);
    auto* h = new QHBoxLayout;
    btOdtworz = przyciskOdtwarzania(this, "btOdtworz", QStringLiteral("Odtwórz"));
    btOdtworz->setDefault(true);
    btAnuluj = przyciskOdtwarzania(this, "btAnuluj", QStringLiteral("Anuluj"));
    h->addStretch();
    h->addWidget(btOdtworz);
    h->addWidget(btAnuluj);
    v->addLayout(h);
    resize(640, 240);

    if (const qx::db::Database* db = serwerSesji()) {
        lbSerwer->setText(QStringLiteral("Nowa baza na serwerze ") + db->profile().serverName() + QStringLiteral(" :"));
    } else {
        lbSerwer->setText(QStringLiteral("Nowa baza na serwerze PostgreSQL :"));
        edNazwaBazy->setEnabled(false);
        edNazwaBazy->setToolTip(QStringLiteral("Archiwum bazy PostgreSQL odtwarza się na serwerze PostgreSQL, do "
                                               "którego program jest zalogowany."));
    }

    connect(btAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btOdtworz, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btOdtworzClick(); }); });
    connect(edPlikArchiwum, &QLineEdit::editingFinished, this, [this] { UstawArchiwum(edPlikArchiwum->text()); });
    connect(btWybierzArchiwum, &QPushButton::clicked, this, [this] {
        const QString plik = QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz plik archiwum"),
                                                          edPlikArchiwum->text(),
                                                          QStringLiteral("Archiwa (*.zip *.ape);;Wszystkie pliki (*)"));
        if (!plik.isEmpty())
            UstawArchiwum(plik);
    });
    connect(btWybierzPlikBazy, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("Plik nowej bazy danych"), edPlikBazy->text(),
                      QStringLiteral("Bazy danych QX-Pelto (*.qxdb);;Wszystkie pliki (*)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("qxdb"));
        // An existing file is refused anyway; no question of replacing it.
        d.setOption(QFileDialog::DontConfirmOverwrite);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            edPlikBazy->setText(QDir::toNativeSeparators(d.selectedFiles().first()));
    });
}

TFOdtworzenieArchiwum::~TFOdtworzenieArchiwum()
{
    // The field loses its focus while the dialog's base is destroyed: its
    // editingFinished must not reach this part, already gone.
    edPlikArchiwum->disconnect(this);
}

void TFOdtworzenieArchiwum::UstawArchiwum(const QString& sciezka)
{
    edPlikArchiwum->setText(QDir::toNativeSeparators(sciezka));
    const QFileInfo plik(sciezka);
    const QString silnik = plik.isFile() ? archive::SilnikArchiwum(sciezka) : QString();
    if (silnik == QLatin1String("sqlite"))
        lbRodzajArchiwum->setText(QStringLiteral("Archiwum bazy SQLite"));
    else if (silnik == QLatin1String("postgresql"))
        lbRodzajArchiwum->setText(QStringLiteral("Archiwum bazy PostgreSQL"));
    else
        lbRodzajArchiwum->setText(plik.isFile() ? QStringLiteral("Rodzaj bazy zostanie odczytany z archiwum po podaniu "
                                                                 "hasła")
                                                : QString());
    const QString nazwa = plik.completeBaseName();
    if (nazwa.isEmpty())
        return;
    if (edPlikBazy->text().isEmpty() && silnik != QLatin1String("postgresql"))
        edPlikBazy->setText(QDir::toNativeSeparators(plik.absolutePath() + u'/' + nazwa + QStringLiteral(".qxdb")));
    if (edNazwaBazy->text().isEmpty() && edNazwaBazy->isEnabled() && silnik != QLatin1String("sqlite"))
        edNazwaBazy->setText(nazwa.toLower().left(63));
}

void TFOdtworzenieArchiwum::btOdtworzClick()
{
    const QString sciezka = QDir::fromNativeSeparators(edPlikArchiwum->text().trimmed());
    if (sciezka.isEmpty()) {
        informacjaOdtwarzania(QStringLiteral("Wskaż plik archiwum."));
        return;
    }
    const QString haslo = edHasloArchiwum->text();
    archive::TBledyArchiwizatora bledy;
    // The password and the kind are known before anything long starts.
    archive::TNaglowekArchiwum naglowek;
    try {
        if (!QFileInfo(sciezka).isFile())
            throw archive::BladArchiwizatora(QStringLiteral("Nie znaleziono pliku archiwum ")
                                             + QDir::toNativeSeparators(sciezka) + u'.');
        naglowek = archive::CzytajNaglowekArchiwum(sciezka, haslo, bledy);
    } catch (const archive::BladArchiwizatora& e) {
        PokazEMessOut(EMessOut(e.Komunikat + QStringLiteral("\r\n") + bledy.Tekst()));
        return;
    }
    qx::db::ConnectionProfile cel;
    QString hasloSerwera;
    if (naglowek.Silnik == QLatin1String("sqlite")) {
        cel.engine = qx::db::Engine::SQLite;
        const QString plik = QDir::fromNativeSeparators(edPlikBazy->text().trimmed());
        cel.sqlitePath = plik.isEmpty() ? QString() : QFileInfo(plik).absoluteFilePath();
        OdtworzonaBaza = QDir::toNativeSeparators(cel.sqlitePath);
    } else {
        const qx::db::Database* db = serwerSesji();
        if (!db) {
            informacjaOdtwarzania(QStringLiteral("To archiwum bazy PostgreSQL odtwarza się na serwerze PostgreSQL. Zaloguj się do "
                                      "bazy na tym serwerze i odtwórz je stamtąd."));
            return;
        }
        cel = db->profile();
        cel.database = edNazwaBazy->text().trimmed();
        hasloSerwera = DataM->OptionsFor(cel).password;
        OdtworzonaBaza = cel.database + QStringLiteral(" na serwerze ") + cel.serverName();
    }
    TFolderTymczasowyPrzebiegu* przebieg = DataM ? &DataM->TempFolder() : nullptr;
    std::exception_ptr blad;
    setEnabled(false);
    Postep().Pokaz(QStringLiteral("Odtwarzanie archiwum bazy danych ..."), 0, 1);
    WykonajWTle([&] {
        try {
            archive::OdtworzArchiwum(sciezka, haslo, cel, hasloSerwera, &bledy, przebieg);
        } catch (...) {
            blad = std::current_exception();
        }
    });
    Postep().Ukryj();
    setEnabled(true);
    if (blad) {
        OdtworzonaBaza.clear();
        try {
            std::rethrow_exception(blad);
        } catch (const archive::BladArchiwizatora& e) {
            PokazEMessOut(EMessOut(e.Komunikat + QStringLiteral("\r\n") + bledy.Tekst()));
        } catch (const std::exception& e) {
            PokazKomunikat(QStringLiteral("Archiwum nie zostało odtworzone.\r\n") + TekstWyjatku(e), QString(), MB_OK);
        }
        return;
    }
    informacjaOdtwarzania(QStringLiteral("Archiwum zostało odtworzone do nowej bazy danych ") + OdtworzonaBaza
               + QStringLiteral(".\r\nAby z niej korzystać, zaloguj się do tej bazy."));
    accept();
}

} // namespace qx::archive_ui
