/*
 * Reduces samples to a median, judges a figure against a ratio and prints the rows of a Markdown
 * table to standard output. Headings, rule and figures all go through printRow(), which keeps the
 * columns in line.
 */
#include "figures.h"

#include <QStringList>

#include <iostream>

namespace crm {

namespace {

/// A row of a Markdown table that also lines up as plain text.
void printRow(QStringList cells, QChar padding = u' ')
{
    // QString::arg() fills up on the right for a negative width, and the minus below turns each of
    // these round: 46 becomes -46, text at the left, and -9 becomes 9, a number at the right.
    constexpr int widths[] = {46, -9, 24, -9, -5, 24, 6};
    for (int column = 0; QString & cell : cells)
        cell = QString("%1").arg(cell, -widths[column++], padding);
    std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
}

} // namespace

double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // There must be at least one sample. With 21 of them this is index 10, with ten on either
    // side; an even count gives the upper of the middle two.
    return samples[samples.size() / 2];
}

Figure atMost(double ratio, Figure figure)
{
    figure.target = QString("≤ %1").arg(ratio);
    figure.met = figure.ours <= ratio * figure.theirs;
    return figure;
}

void printHeading(const QString& engine)
{
    const QStringList headings{engine, "ours", "beside", "", "ratio", "target", ""};
    std::cout << '\n';
    printRow(headings);
    printRow(QStringList(headings.size()), u'-');
}

void print(const Figure& figure)
{
    const auto amount = [&](double value) { return QString::number(value, 'f', 1) + u' ' + figure.unit; };
    const bool compared = !figure.beside.isEmpty();
    printRow({figure.measure, amount(figure.ours), figure.beside, compared ? amount(figure.theirs) : "",
              compared ? QString::number(figure.ours / figure.theirs, 'f', 2) : "", figure.target,
              figure.met ? "met" : "MISSED"});
}

} // namespace crm
