// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculation/calculation.h"
#include "window/controlplacer.h"

#include <QMainWindow>

#include <optional>

class Backdrop;
struct FittedForm;
struct Prefit;
class ClickLabel;
class QLabel;
class QPushButton;
class Services;
class TextBox;

// The discount calculator's one window: six boxes, their captions, the "计算"
// button, the link label and the menu bar, all at fixed places over the
// photograph.
class CalculatorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The form goes as the prefit has it where it was fitted for the same
    // font, style and texts.
    explicit CalculatorWindow(Services &services, const Prefit *prefit = nullptr,
                              QWidget *parent = nullptr);

    // The form as it is fitted now.
    FittedForm fittedForm() const;

    // Centres the window, its frame included, on its screen, the focus in
    // the unit-price box.
    void showCentred();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createControls(Backdrop *client);
    void fitForm();
    void centreFrame();
    void setKeyboardOrder();
    void describeForAccessibility();

    void calculateClicked();
    calculation::BoxTexts boxTexts() const;
    void showBoxTexts(const calculation::BoxTexts &texts);
    void focusAfterMessage(const calculation::CalculateReport &report);
    TextBox *boxOf(calculation::Box box) const;
    void showRateReading(const QString &reading);
    void rateChanged(const QString &text);
    static QString requiredText();

    Services &m_services;
    const Prefit *m_prefit;
    Backdrop *m_client = nullptr;
    std::optional<ControlPlacer> m_form;
    // The size the form last gave the window on the screen.
    QSize m_formSize;
    // The boxes by what they hold, as calculation::BoxTexts names them; their object
    // names (Text1 to Text6, Command1) are the form's.
    TextBox *m_unitPrice = nullptr;
    TextBox *m_quantity = nullptr;
    TextBox *m_amountSpent = nullptr;
    TextBox *m_amountDue = nullptr;
    TextBox *m_discount = nullptr;
    TextBox *m_rate = nullptr;
    QPushButton *m_calculate = nullptr;
    ClickLabel *m_webLink = nullptr;
    // The rate box's text that its reading describes, while it shows one.
    std::optional<QString> m_readRate;
};
