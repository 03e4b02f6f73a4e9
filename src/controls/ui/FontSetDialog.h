#pragma once

// Dialogs and property sheets that show their controls in the program's
// 9-point dialog font for its language, whatever font the form names. Only
// direct children get the font; controls inside a child keep their own.

#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <QFont>

class QTabWidget;

namespace controls {
// The dialog font: the application font at 9 points in the program's language.
QFont DialogFont();
// Gives the font to every direct child widget of the window.
void SetFontOnDirectChildren(QWidget* window, const QFont& font);
} // namespace controls

class CFontSetDialog : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CFontSetDialog(QWidget* parent = nullptr) : ui::DialogBase(parent) {}

protected:
    // Once, before the dialog first shows.
    virtual win::BOOL OnInitDialog();
    void showEvent(QShowEvent* event) override;

    QFont m_font;

private:
    bool initialised_ = false;
};

class CFontSetPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CFontSetPropertyPage(const QString& caption = {}, QWidget* parent = nullptr);

    virtual void SetSheetFont(const QFont* font) { m_pFont = font; }

protected:
    virtual win::BOOL OnInitDialog();
    void showEvent(QShowEvent* event) override;

    const QFont* m_pFont = nullptr;

private:
    bool initialised_ = false;
};

class CFontSetPropertySheet : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CFontSetPropertySheet(const QString& caption, QWidget* parent = nullptr,
                                   CFontSetPropertyPage* firstPage = nullptr);

    void AddFontPage(CFontSetPropertyPage* page);
    QTabWidget* Tabs() const { return tabs_; }

protected:
    void showEvent(QShowEvent* event) override;

    QFont m_font;

private:
    QTabWidget* tabs_;
    bool initialised_ = false;
};
