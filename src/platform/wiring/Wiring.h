// Connects the long-lived objects of the application, the beans, by class and by event type.
#pragma once

#include "platform/core/EventBus.h"
#include "platform/core/Registry.h"

#include <concepts>
#include <typeinfo>

namespace platform {

class DisplayObject;
class Wiring;

/// An object that asks something of the wiring. One that does not needs no base class.
class Bean {
public:
    Bean() = default;
    Bean(const Bean&) = delete;
    Bean& operator=(const Bean&) = delete;
    virtual ~Bean() = default;

    /// Declares what the object needs: `inject`, `handle`, `mediate`. Others may not be wired yet.
    virtual void wire(Wiring& /*wiring*/) {}

    /// Runs once every object is wired.
    virtual void postConstruct() {}
};

/// Beans are added, then `build` wires them. They live until the wiring goes, the last added first.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring();

    /// Makes a bean and registers it under its class.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T& bean = _beans.add(std::make_shared<T>(std::forward<Args>(args)...));
        if constexpr (std::derived_from<T, Bean>) {
            _unwired.push_back(&bean);
        }
        return bean;
    }

    /// Lets `inject` find a bean through an interface, for those that may not know its class.
    template <class Interface>
    void expose(Interface& bean) {
        _beans.add(std::shared_ptr<Interface>(std::shared_ptr<void>(), &bean));
    }

    /// Wires every bean, runs their post-construct steps, then announces the views that waited.
    void build();

    /// The bean of exactly this class; an error that names the class when there is none.
    template <class T>
    [[nodiscard]] T& get() const {
        T* bean = _beans.find<T>();
        if (bean == nullptr) {
            failMissing(typeid(T));
        }
        return *bean;
    }

    /// Points each member at the bean of its class. The shared `EventBus` is one of them.
    template <class... T>
    void inject(T*&... members) const {
        ((members = &get<T>()), ...);
    }

    [[nodiscard]] EventBus& bus() const { return get<EventBus>(); }

    /// Calls the handler for every event of the type, for as long as the wiring lives.
    template <class... Data>
    void handle(EventType<Data...> type, typename Signal<const Data&...>::Listener handler) {
        _bindings.push_back(bus().on(type, std::move(handler)));
    }

    /// Makes this the one mediator whose `viewAdded` and `viewRemoved` are called for views of
    /// exactly the class `View`.
    template <class View, class Mediator>
    void mediate(Mediator& mediator) {
        _mediations.push_back(
            {typeid(View),
             [&mediator](DisplayObject& view) { mediator.viewAdded(static_cast<View&>(view)); },
             [&mediator](DisplayObject& view) { mediator.viewRemoved(static_cast<View&>(view)); }});
    }

    /// Tells the wiring that a view came under the root of all views. One that is itself a `Bean`
    /// is wired and post-constructed first; it may only `inject`.
    void announceAdded(const std::shared_ptr<DisplayObject>& view);

    /// Tells the wiring that a view leaves. Its mediator hears of it once, if it heard of the view.
    void announceRemoved(DisplayObject& view);

    /// Whether a mediator hears of the view's coming and going.
    [[nodiscard]] bool mediates(const DisplayObject& view) const {
        return mediationOf(view) != nullptr;
    }

private:
    struct Mediation {
        std::type_index viewClass;
        std::function<void(DisplayObject&)> added;
        std::function<void(DisplayObject&)> removed;
    };

    [[nodiscard]] const Mediation* mediationOf(const DisplayObject& view) const;
    [[noreturn]] static void failMissing(const std::type_info& type);

    Registry _beans;
    std::vector<Bean*> _unwired;
    std::vector<Handle> _bindings;
    std::vector<Mediation> _mediations;
    bool _complete = false;
    std::vector<std::shared_ptr<DisplayObject>> _waitingViews;
    std::vector<const DisplayObject*> _mediatedViews;
};

} // namespace platform
