#pragma once

// PDF files written byte by byte for the tests: one page per media box, each with a black square
// in its lower left corner, and an encrypted copy made by qpdf.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

inline QByteArray PdfWithPages(const std::vector<QSizeF>& mediaBoxes)
{
    std::vector<QByteArray> objects;
    const int pageCount = static_cast<int>(mediaBoxes.size());
    const int contents = 3 + pageCount;
    QByteArray kids;
    for (int i = 0; i < pageCount; ++i) kids += QByteArray::number(3 + i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>");
    for (const QSizeF& box : mediaBoxes) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(box.width(), 'f', 3) + " "
                          + QByteArray::number(box.height(), 'f', 3) + "] /Contents " + QByteArray::number(contents) + " 0 R >>");
    }
    const QByteArray stream = "0 0 0 rg 0 0 72 72 re f\n";
    objects.push_back("<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "endstream");

    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A4 portrait and A5 landscape, in points.
inline const std::vector<QSizeF> kA4AndA5Landscape = {{595.276, 841.89}, {595.276, 419.528}};

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The copy of `path` encrypted with AES-256 under the user password and the owner password.
inline bool EncryptPdf(const QString& path, const QString& target, const QString& user, const QString& owner)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), user, owner, QStringLiteral("256"), QStringLiteral("--"), path, target});
    return qpdf.waitForFinished() && qpdf.exitCode() == 0;
}
