// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/browser/browser.h"
#include "framework/forms/formatka_edit.h"

class QLineEdit;
class QToolButton;

// The currencies (40) and countries (39) lists and cards. The lists page by
// the symbol's whole-number key (RV_V_WALUTY, RV_V_KRAJE) and speak
// symbols to their callers: a pick returns the symbol, edits and deletes
// go by it.
namespace qx::dictionaries_ui {

class TFListaSymboli : public TFBrowser {
    Q_OBJECT
public:
    TFListaSymboli(int typ, const QString& tabela, const QString& kolumnaSymbolu, QWidget* owner);

    void ZaznaczRekordy(const QStringList& id, bool odswiez) override;
    QString PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                          QStringList* zaznaczone) override;

    // The symbol of the current row, empty without rows.
    QString BiezacySymbol() const;
    void BUpdateSymbolClick();
    void BDelSymbolClick();

private:
    QString tabela_;
    QString kolumna_;
};

class TFWalutaB : public TFListaSymboli {
    Q_OBJECT
public:
    explicit TFWalutaB(QWidget* owner = nullptr);
};

class TFKrajB : public TFListaSymboli {
    Q_OBJECT
public:
    explicit TFKrajB(QWidget* owner = nullptr);
    void UstawTytulWyboru() override;
    bool Obywatelstwo = false;
};

// The symbol the last currency or country card saved.
QString OstatniZapisanySymbol();

class TFWaluta : public TFFormatkaEdit {
public:
    explicit TFWaluta(QWidget* owner = nullptr);

    QLineEdit* ESym;
    QLineEdit* ENazwa;
    QLineEdit* EKraj;
    QToolButton* BKraj;
    void BKrajClick();

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    QString symbol_, nazwa_, kraj_;
};

class TFKraj : public TFFormatkaEdit {
public:
    explicit TFKraj(QWidget* owner = nullptr);

    QLineEdit* ESym;
    QLineEdit* ENazwa;

protected:
    void PrepareForm(bool flaga) override;
    void ApplyChanges(TCommand& parametry) override;
    void BOKClick() override;

private:
    QString symbol_, nazwa_;
};

} // namespace qx::dictionaries_ui
