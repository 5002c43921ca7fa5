// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QFrame>

class QTextBrowser;
class QTreeWidget;

// Two small modal viewers: the columns of one record as name/value pairs
// (the edit forms' developer tool) and an XML file (the e-declarations'
// stored files and receipts). Esc closes both.
namespace qx {

class TDataSet;

// The record frame: the grid VLE with one row per column of the dataset's
// current row ("Kolumna", "Wartość"). Values are written by their kind:
// "TAK"/"NIE", floating point "# ### ##0.00", dates "yyyy-mm-dd" (a
// date-time without its time), times "hh:nn:ss", anything else as its
// text; "<NULL>" for a NULL of any kind. No row leaves the grid empty.
class TRecordViewer : public QFrame {
public:
    explicit TRecordViewer(QWidget* parent = nullptr);
    QTreeWidget* VLE;
    void PokazRekord(const TDataSet& rekord);
};

// Centred on its owner; Esc closes it and it frees itself when closed.
class TFmRecordViewer : public QDialog {
public:
    explicit TFmRecordViewer(QWidget* owner = nullptr);
    TRecordViewer* RecordViewer;
};

class TFXMLViewer : public QDialog {
public:
    explicit TFXMLViewer(QWidget* owner = nullptr);
    // Shows the file's text; false when it cannot be read.
    bool Navigate(const QString& plik);
    QTextBrowser* CppWebBrowser1;
};

// The XML of an electronic declaration in the XML viewer: the right
// "RV.Admin.Edekl.PokazEDwXML" for the declaration's owner first (a refusal
// throws EMessOut), "Dokument XML nie został utworzony" when it was never
// made; the file exists in the run's temporary folder only while shown.
void PokazXMLEDeklaracji(int id);

} // namespace qx
