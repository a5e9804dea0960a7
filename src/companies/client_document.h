#pragma once

#include "framework/transaction/transaction.h"

namespace crm {

/// A transaction for something drawn up for one company, such as a contract.
///
/// It holds the first fields of the screen: the document's number, and the company, which is typed, taken from the
/// prompt (F4) or found with "Buscar".
class ClientDocument : public Transaction {
public:
    /// `desde` is the company with which every record starts. The user can still choose another.
    void run(Mode mode, int key, std::optional<int> desde);

protected:
    struct Heading {
        QString keyColumn;
        QString companyLabel;
        bool showsTaxNumber = true;
    };

    ClientDocument(const Options& options, const Heading& heading);

    void recordStarted() override { presetCompany(); }
    void recordLoaded() override { presetCompany(); }

private:
    /// The company's RUC and its check digit.
    struct TaxNumber {
        explicit TaxNumber(ControlOwner* owner);

        TextField a154emruc;
        NumberField a209empdv;
    };

    void presetCompany();
    void searchCompany();

    std::optional<int> desde_;
    CVLRect heading_{this, {}};
    IdentityKey key_;
    NumberField a2empid;
    TextField a155emnom{this, {.name = "Nombre", .length = 50, .enabled = false, .beside = true, .width = 40}};
    std::optional<TaxNumber> taxNumber_;
};

} // namespace crm
