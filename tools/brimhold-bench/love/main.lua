-- The scene of `brimhold-bench sprites`, drawn by this 2D engine with its default shader: three
-- full-screen layers of 660x371 pictures, the upper two see-through, and 500 moving, turning sprites of
-- one 128x128 atlas of sixteen 24-pixel pictures, at the same places, sizes and orders, painted by the same
-- rules. Each frame is drawn and presented (the buffers swapped), and the median frame is printed:
--
--     love tools/brimhold-bench/love [--frames N] [--width W] [--height H] [--sprites N] [--shot 1]
--
-- --shot 1 also writes the last frame as shot.png in this engine's save folder for the scene.
--
-- The bench's own frame is held to a multiple of this one (see run-against-love.sh beside it).

local options = { frames = 600, width = 1320, height = 742, sprites = 500, warm = 60, shot = 0 }
local layers, atlas, quads, sprites = {}, nil, {}, {}
local unit, centreX, centreY -- screen pixels per world unit, and where the world's origin falls

local function readOptions(args)
    local i = 1
    while i <= #args do
        local key = args[i]:match("^%-%-(%a+)$")
        if key and options[key] ~= nil and args[i + 1] then
            options[key] = tonumber(args[i + 1])
            i = i + 2
        else
            i = i + 1
        end
    end
end

-- The bench's camera: the native 660x371 picture fitted to the window, 100 art pixels a world unit.
local function fitCamera(width, height)
    local nativeWidth, nativeHeight = 660, 371
    local halfHeight
    if width / height < nativeWidth / nativeHeight then
        halfHeight = nativeWidth / 2 / 100 / (width / height)
    else
        halfHeight = nativeHeight / 2 / 100
    end
    unit = height / (2 * halfHeight)
    centreX, centreY = width / 2, height / 2
    return halfHeight
end

local function painted(width, height, paint)
    local data = love.image.newImageData(width, height)
    data:mapPixel(function(x, y)
        local r, g, b, a = paint(x, y)
        return r / 255, g / 255, b / 255, a / 255
    end)
    local image = love.graphics.newImage(data)
    image:setFilter("nearest", "nearest")
    return image
end

-- The bench's fixed sequence, so that every run places the sprites alike.
local seed = 12345
local function nextValue()
    seed = (seed * 1664525 + 1013904223) % 4294967296
    return math.floor(seed / 256) / 16777216
end

function love.load(args)
    readOptions(args or {})
    if love.graphics.getWidth() ~= options.width or love.graphics.getHeight() ~= options.height then
        love.window.setMode(options.width, options.height, { vsync = 0, resizable = false })
    end
    local halfHeight = fitCamera(love.graphics.getWidth(), love.graphics.getHeight())
    local aspect = love.graphics.getWidth() / love.graphics.getHeight()
    for layer = 0, 2 do
        layers[layer + 1] = painted(660, 371, function(x, y)
            local band = (math.floor(x / (8 + layer * 4)) + math.floor(y / 6)) % 3 == 0
            local a = layer == 0 and 255 or (band and 200 or 0)
            return 40 + layer * 60, x % 256, y % 256, a
        end)
    end
    -- Each layer stretched over the whole view, wider screens too.
    layerWidth = math.max(6.6, halfHeight * 2 * aspect) * unit
    layerHeight = 3.71 * unit
    atlas = painted(128, 128, function(x, y)
        local cell = math.floor(x / 32) + math.floor(y / 32) * 4
        local dx, dy = x % 32 - 12, y % 32 - 12
        local inside = x % 32 < 24 and y % 32 < 24 and dx * dx + dy * dy < 140
        return cell * 15, 255 - cell * 12, 180, inside and 255 or 0
    end)
    for cell = 0, 15 do
        quads[cell] = love.graphics.newQuad((cell % 4) * 32, math.floor(cell / 4) * 32, 24, 24, 128, 128)
    end
    local count = options.sprites
    local byOrder = { {}, {}, {}, {}, {} }
    for i = 0, count - 1 do
        local u = nextValue()
        local v = nextValue()
        local sprite = { cell = i % 16, x0 = u * 6 - 3, y0 = v * 3.2 - 1.6, radius = 0.2 + 0.3 * v,
                         speed = 0.5 + u, phase = u * 6.28 }
        table.insert(byOrder[i % 5 + 1], sprite) -- drawn by sorting order, then as made
    end
    for _, group in ipairs(byOrder) do
        for _, sprite in ipairs(group) do sprites[#sprites + 1] = sprite end
    end
end

local function drawFrame(time)
    love.graphics.origin()
    love.graphics.clear(0, 0, 0, 1)
    for _, image in ipairs(layers) do
        love.graphics.draw(image, 0, 0, 0, layerWidth / 660, layerHeight / 371)
    end
    local scale = unit / 100
    for _, sprite in ipairs(sprites) do
        local t = time * sprite.speed + sprite.phase
        local x = sprite.x0 + sprite.radius * math.cos(t)
        local y = sprite.y0 + sprite.radius * math.sin(t * 1.3)
        -- The world turns counter-clockwise with y up; the screen's y runs down.
        love.graphics.draw(atlas, quads[sprite.cell], centreX + x * unit, centreY - y * unit,
                           -math.rad(t * 20), scale, scale, 12, 12)
    end
end

function love.run()
    love.load(love.arg.parseGameArguments(arg))
    return function()
        local times = {}
        local time = 0
        for frame = 1, options.warm + options.frames do
            love.event.pump()
            for name in love.event.poll() do
                if name == "quit" then return 0 end
            end
            local start = love.timer.getTime()
            drawFrame(time)
            love.graphics.present()
            local finish = love.timer.getTime()
            if frame > options.warm then times[#times + 1] = (finish - start) * 1000 end
            time = time + 1 / 60
        end
        if options.shot ~= 0 then
            local canvas = love.graphics.newCanvas()
            love.graphics.setCanvas(canvas)
            drawFrame(time)
            love.graphics.setCanvas()
            canvas:newImageData():encode("png", "shot.png")
            print("  shot                " .. love.filesystem.getSaveDirectory() .. "/shot.png")
        end
        table.sort(times)
        local name, version, vendor, device = love.graphics.getRendererInfo()
        print(string.format("love sprite scene: %d frames at %dx%d on %s %s (%s)", #times,
                            love.graphics.getWidth(), love.graphics.getHeight(), name, version, device))
        print(string.format("  presented frame     %.3f ms (median)", times[math.floor(#times / 2) + 1]))
        return 0
    end
end
