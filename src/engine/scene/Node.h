#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// How a node follows its parent's rectangle along one axis.
struct Anchor {
    enum class Size { Parent, Fixed, Content };

    std::optional<float> low;   // gap to the parent's left or bottom edge
    std::optional<float> high;  // gap to its right or top edge
    Size size = Size::Parent;
};

// A named rectangle in the scene tree, positioned by its centre.
class Node {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    float opacity = 1;      // of the whole subtree
    float glow = 0;         // 0 to 1: brightens the subtree's pictures
    int z = 0;              // higher is drawn later among its siblings
    bool sortsByY = false;  // lower children are drawn later; children that sort too are merged in
    bool clips = false;     // children show and take taps only inside the rectangle
    bool blocks = false;    // swallows taps
    // A taker stretched past what it draws, such as a control that walks: outside the rectangle of this descendant it
    // takes only the taps that nothing beneath it takes.
    const Node* drawnPart = nullptr;
    // Drawn apart from the control it belongs to, as over what lies between them: its taps are that control's.
    Node* tapsFor = nullptr;

    // Tree
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t index) const { return *children_.at(index); }
    // A copy, so the loop over it may move, hide or destroy them.
    std::vector<Node*> Children() const;
    // Each name of the path is the nearest descendant so named, shown or not; wrappers in between need no mention.
    Node* Find(std::string_view path) const;
    // The same, but throws when there is none.
    Node& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        return At(path).Require<T>();
    }
    std::string Path() const;
    bool IsInside(const Node& ancestor) const;

    // A new hidden, empty child.
    Node& AddChild(std::string childName);
    // Becomes the last child of `parent` and keeps its local position.
    void SetParent(Node& parent);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void BringToFront();

    // Hidden, out of the tree and dead to its handles at once; freed at the end of the step.
    void Destroy();
    void DestroyChildren();
    const std::shared_ptr<Lifetime>& Life() const { return life_; }

    // Showing and hiding run the subtree's callbacks before they return.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // Active, and so are all its ancestors.
    bool IsShown() const { return life_->shown; }
    // Runs the Awake calls that showing this node would, without showing it.
    void WakeUp();
    // The real step (Clock::RealSteps) at which it last became shown.
    std::int64_t ShownSince() const { return shownSince_; }

    // Components
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissingComponent();
        return *found;
    }
    // On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    // On this node and below, shown or not, parents first.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (Component* component : SubtreeComponents()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Local positions are pixels from the parent's centre. Moving a node releases its anchors along that axis.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    Vec2 CanvasPosition() const { return CanvasTransform().position; }
    void SetCanvasPosition(Vec2 position);
    // The canvas position in world units.
    Vec2 WorldPosition() const { return CanvasPosition() / kPixelsPerUnit; }
    void SetWorldPosition(Vec2 position) { SetCanvasPosition(position * kPixelsPerUnit); }
    Vec2 Scale() const { return local_.scale; }
    void SetScale(Vec2 scale) { local_.scale = scale; }
    void SetScale(float scale) { local_.scale = {scale, scale}; }
    // Degrees, counter-clockwise.
    float Rotation() const { return local_.rotation; }
    void SetRotation(float degrees) { local_.rotation = degrees; }
    const Transform& LocalTransform() const { return local_; }
    Transform CanvasTransform() const;
    // Ignores rotation.
    Rect CanvasRect() const;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Axis 0 is x, axis 1 is y.
    const Anchor& GetAnchor(int axis) const { return anchors_[axis]; }
    void SetAnchor(int axis, const Anchor& anchor);
    // For widgets with a natural size: it counts along an axis for which the layout gave none.
    void PreferContentSize(int axis);
    void SetContentSize(Vec2 size);

    void KillTweens();

private:
    friend class Scene;
    friend class Tweener;
    [[noreturn]] void ThrowMissingComponent() const;
    std::vector<Component*> SubtreeComponents() const;
    std::unique_ptr<Node> Detach();
    void RefreshShown();
    void MarkShown(bool shown, std::int64_t now, std::vector<Component*>& affected);
    void MarkDead();
    void TellChildrenChanged();
    void Place(int axis, float position);
    void Resize(Vec2 wanted);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    Transform local_;
    Vec2 size_{};
    Anchor anchors_[2];
    std::int64_t shownSince_ = 0;
    unsigned tweenEpoch_ = 0;
    bool active_ = false;
};
