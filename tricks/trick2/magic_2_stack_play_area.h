// Magic_2_Stack_Layer: what the five layers of the trick 2 stack share. Each layer sends its
// events to the one flow of the performance and carries out the effects that come back, so the
// open layers and the flow always agree on where the performance stands.
#pragma once

#include "app/screen.h"
#include "engine/touch.h"
#include "tricks/common/exchange_shuffle.h"
#include "tricks/trick2/magic_2_flow.h"

namespace parlour {

class Magic_2_Stack_Layer : public Screen {
  public:
    // The performance's flow, handed down by the layer that opens this one before it sees any
    // touch. Until then (or given null) the layer runs on a flow of its own that starts at its
    // own step, so a layer shown by itself still behaves as it does in the stack.
    void set_flow(Magic_2_Flow* flow) { flow_ = flow ? flow : &own_flow_; }
    Magic_2_Flow& flow() const { return *flow_; }

    // Any key: back to a fresh main screen, no sound.
    void on_key_released(engine::KeyCode key) override;

  protected:
    explicit Magic_2_Stack_Layer(Magic_2_State own_step) : own_flow_(own_step) {}

    // Sends the event to the flow and carries out the effects (none when it was refused).
    void send(Magic_2_Event event) { carry_out(flow_->handle(event)); }
    // A step button's press: when the flow accepts it, the layer's guard flag is set before
    // the effects are carried out.
    void press(int& used, Magic_2_Event event);
    // Carries out the effects in order.
    void carry_out(const Magic_2_Effects& effects);
    // Opens the layer this one adds on top (the open_* effects); layers without one log it.
    virtual void open_next_layer(Magic_2_Effect effect);
    // Adds the next layer as a child at z, handing it this performance's flow.
    void stack(std::unique_ptr<Magic_2_Stack_Layer> layer, int z);

  private:
    Magic_2_Flow own_flow_;
    Magic_2_Flow* flow_ = &own_flow_;
};

}  // namespace parlour
