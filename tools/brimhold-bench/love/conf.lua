-- The window of the sprite scene: no vertical sync, so that each frame costs what it costs.
function love.conf(t)
    t.identity = "brimhold-sprite-scene"
    t.window.title = "brimhold sprite scene"
    t.window.width = 1320
    t.window.height = 742
    t.window.vsync = 0
    t.window.resizable = false
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.touch = false
    t.modules.video = false
end
