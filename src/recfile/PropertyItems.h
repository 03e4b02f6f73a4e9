#pragma once

// The recording information as an ordered list of items, each a label and a
// value entry of the object that computes it. An entry may be filled after
// its item was listed; a hidden entry keeps its place and is left out of
// the joined text.
//
// The camera-series classes name these operations differently in some
// places; one set of names is kept here:
//   BuildItemList     (also "RegisterItems": each class registers its own
//                      items in its constructor, on top of its base's list)
//   ReadAllProperties (also "Load")
//   InsertItemAfter   (also "AddAfter")
//   Read<Value>       (also "Load<Value>")

#include <string>
#include <vector>

struct PropertyEntry {
    std::string text;
    int shown = 1;

    void Set(std::string value)
    {
        text = std::move(value);
        shown = 1;
    }
    void Hide() { shown = 0; }
};

class CPropetyBase {
public:
    CPropetyBase() = default;
    virtual ~CPropetyBase() = default;
    CPropetyBase(const CPropetyBase&) = delete;
    CPropetyBase& operator=(const CPropetyBase&) = delete;

    // Computes every value.
    virtual void ReadAllProperties() = 0;

    // label, entry text and "\n" for every shown item in order.
    std::string GetJoinedText() const;
    // With an empty label to follow: at the front, false. Else directly
    // after the first item of that label, true; false and nothing inserted
    // when no item has it.
    bool InsertItemAfter(const std::string& follow, const std::string& label, PropertyEntry& entry);
    void RemoveItem(const std::string& label);
    void AddItem(const std::string& label, PropertyEntry& entry);
    // The labels in order (hidden ones too).
    std::vector<std::string> Labels() const;
    // The text of the first shown item with the label; "" when none.
    std::string ValueOf(const std::string& label) const;

protected:
    // The time layouts of the texts: absolute, and the two relative layouts
    // (the event lists, the frame time texts).
    int absoluteLayout_ = 2;
    int eventRelativeLayout_ = 1;
    int frameRelativeLayout_ = 2;
    PropertyEntry headingEntry_; // the value of heading items: empty

private:
    struct Item {
        std::string label;
        PropertyEntry* entry;
    };
    std::vector<Item> items_;
};
